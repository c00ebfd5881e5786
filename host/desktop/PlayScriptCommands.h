// The script commands of the play screen: "start-round CHAPTER BET CARDS" sets the round up as
// the bet scene does (charging nothing) and enters the play screen; "autoplay SECONDS" plays it
// on screen through taps (RoundAutoplayer).
#pragma once

namespace tidewick::host {

class ScriptRunner;

class PlayScriptCommands {
public:
    static void registerWith(ScriptRunner& runner);
};

}  // namespace tidewick::host
