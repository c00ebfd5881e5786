// Writes a recording while the run goes (--record FILE): the header first, then every input the
// director's queue takes, every trip to the background and back, every host result, every
// recorded script line and every reply to a web request, each with its frame, and for a window
// each frame's time. Each line is written out as it happens, so a run that crashes leaves whole
// lines.
#pragma once

#include <cstdio>
#include <string>

#include "desktop/RunRecording.h"

namespace tidewick::host {

class RunRecorder {
public:
    explicit RunRecorder(std::string path) : _path(std::move(path)) {}
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The header of a run about to start: the store copied from the data folder, when it has
    // one. False (and why) when the store cannot be copied.
    static bool describeStart(RunRecording::Header& header, std::string& error);
    // Writes the header and begins to note the replies to the game's web requests; false (and
    // why) when the file cannot be written. Before the game launches, which may send one.
    bool open(const RunRecording::Header& header, std::string& error);
    // Begins to note every input the director's queue takes.
    void listenToInput();
    // At the start of every frame, after the clock moved by `stepMicros`.
    void frameStarts(int64_t stepMicros);
    void record(RunRecording::Action action);
    // Writes the end line and closes the file.
    void finish();

private:
    void write(const std::string& line);

    std::string _path;
    std::FILE* _file = nullptr;
    RunRecording::Timing _timing = RunRecording::Timing::Fixed;
    int64_t _frames = 0;
    bool _failed = false;
};

}  // namespace tidewick::host
