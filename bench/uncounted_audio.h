#pragma once
// The stand-in audio engine keeps records of its own (plays, a call log) that
// allocate; a benchmark that counts the game's allocations leaves them out:
// its link (bench/CMakeLists.txt, qv_wrap_audio) routes the game's calls into
// the engine through these wrappers, which pause the count. Include it after
// counting_new.h in one file of the program.
#include <string>
#include <utility>

#include "platform/engine/audio_engine.h"

// The real engine calls, and the wrappers the link puts in their place.
int realPlay2d(const std::string& file, bool loop, float volume) asm(
    "__real__ZN3eng11AudioEngine6play2dERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEbf");
void realStop(int id) asm("__real__ZN3eng11AudioEngine4stopEi");
void realSetFinishCallback(int id, eng::AudioEngine::FinishCallback callback) asm(
    "__real__ZN3eng11AudioEngine17setFinishCallbackEiSt8functionIFviRKNSt7__cxx1112basic_stringIcSt11char_"
    "traitsIcESaIcEEEEE");

int wrapPlay2d(const std::string& file, bool loop, float volume) asm(
    "__wrap__ZN3eng11AudioEngine6play2dERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEbf");
void wrapStop(int id) asm("__wrap__ZN3eng11AudioEngine4stopEi");
void wrapSetFinishCallback(int id, eng::AudioEngine::FinishCallback callback) asm(
    "__wrap__ZN3eng11AudioEngine17setFinishCallbackEiSt8functionIFviRKNSt7__cxx1112basic_stringIcSt11char_"
    "traitsIcESaIcEEEEE");

int wrapPlay2d(const std::string& file, bool loop, float volume) {
    const Uncounted pause;
    return realPlay2d(file, loop, volume);
}
void wrapStop(int id) {
    const Uncounted pause;
    realStop(id);
}
// The function object arrives built by the caller: building it is counted.
void wrapSetFinishCallback(int id, eng::AudioEngine::FinishCallback callback) {
    const Uncounted pause;
    realSetFinishCallback(id, std::move(callback));
}
