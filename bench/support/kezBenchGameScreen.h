// The game screen for drawing benchmarks: the runnable tree's fonts and skin on a software canvas of the
// given size, with the tutorial level loaded as a level starts. Logs and settings go to a scratch folder.
#pragma once

#include <SDL.h>

class kezBenchGameScreen {
public:
    kezBenchGameScreen(int width, int height);
    ~kezBenchGameScreen();
    kezBenchGameScreen(const kezBenchGameScreen&) = delete;
    kezBenchGameScreen& operator=(const kezBenchGameScreen&) = delete;

private:
    SDL_Surface* m_Surface = nullptr;
};
