/*
 * Keys of the music table, three of them for levels.
 */
#pragma once

namespace marivelle {

enum class MusicId {
    MUSIC_WELCOME,
    MUSIC_SELECTION,
    MUSIC_LEVEL1,
    MUSIC_LEVEL2,
    MUSIC_LEVEL3,
};

}  // namespace marivelle
