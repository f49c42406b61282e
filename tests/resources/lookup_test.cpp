// The program's resources as the program reaches them: registered before main,
// given to an instance, found through the platform by name in any case or by
// number, and the bitmaps made into bitmaps by the graphics core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/kernel/resources.h"
#include "resources/program_resources.h"

namespace {

using platform::kernel::find_resource;
using platform::kernel::ResourceType;

constexpr HINSTANCE instance = 0x4A1;

class Lookup : public ::testing::Test {
protected:
    void SetUp() override { platform::kernel::add_resources(instance, programResources, programResourceCount); }
};

struct Named {
    ResourceType type;
    const char* asked;  // as the program or a user of the platform spells it
    const void* record;
};

TEST_F(Lookup, TemplatesMenusAndIconByNameIgnoringCase) {
    const Named cases[] = {
        {ResourceType::Dialog, "MultiPlayer", &multiPlayerTemplate},
        {ResourceType::Dialog, "MULTIPLAYER", &multiPlayerTemplate},
        {ResourceType::Dialog, "RECORDER", &recorderTemplate},
        {ResourceType::Dialog, "PAUSEDLG", &pauseDlgTemplate},
        {ResourceType::Dialog, "About_Dlg", &aboutDlgTemplate},
        {ResourceType::Menu, "multiplayermenu", &multiPlayerMenu},
    };
    for (const Named& c : cases) {
        const platform::kernel::Resource* r = find_resource(instance, c.type, c.asked);
        ASSERT_NE(r, nullptr) << c.asked;
        EXPECT_EQ(r->data, c.record) << c.asked;
    }
    const platform::kernel::Resource* icon = find_resource(instance, ResourceType::Icon, "SONATINE");
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->size, 0u);
}

// The Recorder's template names its menu by number, as the dialog manager will ask.
TEST_F(Lookup, RecorderMenuByTheNumberItsTemplateNames) {
    const platform::kernel::Resource* r = find_resource(instance, ResourceType::Menu, recorderTemplate.menuName);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->data, &recorderMenu);
}

TEST_F(Lookup, EveryBitmapTheProgramLoadsBecomesABitmap) {
    struct Expected {
        int number, width, height;
    };
    std::vector<Expected> wanted = {{2, 16, 16},  {3, 16, 16},  {4, 16, 16},  {5, 16, 16},     {6, 16, 16},
                                    {10, 16, 16}, {11, 16, 16}, {12, 16, 16}, {1050, 189, 119}};
    for (int button : {100, 101, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 301, 302, 303})
        for (int state : {1000, 3000, 5000}) wanted.push_back({button + state, 63, 39});
    for (const Expected& e : wanted) {
        SCOPED_TRACE("bitmap " + std::to_string(e.number));
        HBITMAP bitmap = LoadBitmap(instance, MAKEINTRESOURCE(e.number));
        ASSERT_NE(bitmap, 0);
        BITMAP info{};
        ASSERT_NE(GetObject(bitmap, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, e.width);
        EXPECT_EQ(info.bmHeight, e.height);
        DeleteObject(bitmap);
    }
    EXPECT_EQ(LoadBitmap(instance, MAKEINTRESOURCE(7)), 0) << "no drive kind 7 is drawn";
}

}  // namespace
