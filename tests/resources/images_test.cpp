// The image resources through the platform's decoders: every bitmap the program
// loads is in the table, decodes, and has the size, depth and ground it is drawn
// for; every button has its three faces; the icon carries a mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>

#include "platform/gdi/image_files.h"
#include "resources/program_resources.h"

namespace {

using platform::kernel::Resource;
using platform::kernel::ResourceType;

constexpr uint32_t pureBlue = 0x0000FF;
constexpr uint32_t lightGrey = 0xC0C0C0;

const Resource* findBitmap(int number) {
    const Resource* found = nullptr;
    for (size_t i = 0; i < programResourceCount; ++i) {
        const Resource& r = programResources[i];
        if (r.type == ResourceType::Bitmap && !r.name && r.id == number) {
            EXPECT_EQ(found, nullptr) << "bitmap " << number << " listed twice";
            found = &r;
        }
    }
    return found;
}

platform::gdi::DecodedImage decodeBitmap(int number) {
    platform::gdi::DecodedImage image;
    const Resource* r = findBitmap(number);
    if (!r) {
        ADD_FAILURE() << "no bitmap " << number;
        return image;
    }
    EXPECT_TRUE(platform::gdi::decode_bmp(static_cast<const uint8_t*>(r->data), r->size, image)) << number;
    return image;
}

int countColour(const platform::gdi::DecodedImage& image, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += image.colour_at(x, y) == colour;
    return n;
}

uint32_t commonestColour(const platform::gdi::DecodedImage& image) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ++counts[image.colour_at(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The drive bitmaps 2 to 6 and the folder bitmaps 10 to 12: the list drawing
// treats pure blue as transparent, so the corners must be exactly that.
TEST(Images, SmallBitmapsHaveABlueGround) {
    for (int number : {2, 3, 4, 5, 6, 10, 11, 12}) {
        SCOPED_TRACE("bitmap " + std::to_string(number));
        platform::gdi::DecodedImage image = decodeBitmap(number);
        ASSERT_EQ(image.width, 16);
        ASSERT_EQ(image.height, 16);
        EXPECT_EQ(image.bits_per_pixel, 4);
        for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) EXPECT_EQ(image.colour_at(x, y), pureBlue);
        int ground = countColour(image, pureBlue);
        EXPECT_GT(ground, 16 * 16 / 8) << "too little ground";
        EXPECT_LT(ground, 16 * 16 * 3 / 4) << "too little picture";
    }
}

// The About box's picture: the name in blue lettering on a light grey ground.
TEST(Images, AboutPictureIsTheBlueLogo) {
    platform::gdi::DecodedImage image = decodeBitmap(1050);
    ASSERT_EQ(image.width, 189);
    ASSERT_EQ(image.height, 119);
    EXPECT_EQ(image.bits_per_pixel, 4);
    EXPECT_EQ(commonestColour(image), lightGrey);
    EXPECT_GT(countColour(image, pureBlue), 189 * 119 / 20) << "too little lettering";
}

const int buttons[] = {100, 101, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 301, 302, 303};

TEST(Images, EveryButtonHasItsThreeFaces) {
    for (int button : buttons) {
        SCOPED_TRACE("button " + std::to_string(button));
        platform::gdi::DecodedImage normal = decodeBitmap(button + 1000);
        platform::gdi::DecodedImage pressed = decodeBitmap(button + 3000);
        platform::gdi::DecodedImage focused = decodeBitmap(button + 5000);
        for (const auto* face : {&normal, &pressed, &focused}) {
            ASSERT_EQ(face->width, 63);
            ASSERT_EQ(face->height, 39);
            EXPECT_EQ(face->bits_per_pixel, 4);
            EXPECT_EQ(commonestColour(*face), lightGrey) << "not a light grey face";
        }
        // A state drawn as a copy of another would not show the press or the focus.
        EXPECT_NE(normal.indices, pressed.indices);
        EXPECT_NE(normal.indices, focused.indices);
        EXPECT_NE(pressed.indices, focused.indices);
    }
}

TEST(Images, IconHasEverySizeWithAMask) {
    const Resource* icon = nullptr;
    for (size_t i = 0; i < programResourceCount; ++i)
        if (programResources[i].type == ResourceType::Icon && programResources[i].name &&
            strcasecmp(programResources[i].name, "Sonatine") == 0)
            icon = &programResources[i];
    ASSERT_NE(icon, nullptr);
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE("size " + std::to_string(size));
        platform::host::Image image;
        ASSERT_TRUE(platform::gdi::decode_ico(static_cast<const uint8_t*>(icon->data), icon->size, image, size));
        ASSERT_EQ(image.width, size);
        ASSERT_EQ(image.height, size);
        int clear = 0;
        for (uint32_t p : image.pixels) clear += (p >> 24) == 0;
        EXPECT_EQ(image.at(0, 0) >> 24, 0u) << "the corner should be masked out";
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, size * size / 2) << "the deck should fill most of the icon";
    }
}

}  // namespace
