#pragma once

// Small clips of one second that the media tests and benchmarks share, made
// once per run with ffmpeg's lavfi sources in the scratch folder. Each returns
// the clip's path, or an empty text when ffmpeg could not make it.

#include <QString>

namespace MediaClips {

// MP4: 320x240 video at 25 fps, two stereo AAC streams at 48 kHz marked
// "eng" and "fre".
QString videoWithTwoAudioLanguages();

// MKV: video, two SRT subtitle streams marked "eng" and "ger", and two
// chapters (0 to 0.5 s and 0.5 to 1 s) from an ffmetadata file.
QString matroskaWithSubtitlesAndChapters();

// MOV with a timecode data stream (stream 0:1).
QString movieWithTimecodeData();

// MP3 without video.
QString audioOnly();

// MP4 whose video declares a rotation of 90 degrees.
QString rotatedVideo();

// A text file named like a movie.
QString notAMediaFile();

// MP4: ten seconds of 320x240 video at 25 fps (a key frame every second),
// for the timeline's strip and the trimming tests.
QString tenSecondVideo();

// A small video clip of its own, numbered (for benchmarks that need many files).
QString numberedClip(int number);

} // namespace MediaClips
