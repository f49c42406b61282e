/*
 * Runs the initialisers of seven groups of variables in turn; WinMain calls it before
 * StartSonatine, which then overwrites hInst and hwndMain.
 */
#include "shell/program_state.h"

#include "mci/media_commands.h"
#include "player/position.h"
#include "player/queue_sequencing.h"
#include "player/time_fields.h"
#include "playlist/playlist_file.h"
#include "recorder/recorder_window.h"
#include "shell/player_state.h"

void InitProgramState() {
    InitPlayerState();
    InitRecorderState();
    InitMciRecords();
    InitPositionState();
    InitQueueCaption();
    InitTimeFields();
    InitPlaylistRecord();
}
