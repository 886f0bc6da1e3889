// The forces and losses overview: the player's living units sorted into eight class boxes, or
// both sides' destroyed units by class with the tally of class codes. The headquarters sets
// ForceViewMode and shows it without waiting.
#pragma once
#include <cstdint>

#include "forms/layout.h"
#include "platform/widgets.h"
#include "state/checked_array.h"
#include "view/screen_files.h"

// 1 order of battle, 2 losses.
inline std::uint8_t ForceViewMode = 1;

struct ClassBox {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t count = 0;  // slots used so far in the drawing
};
inline CheckedArray<ClassBox, 1, 8> ClassBoxes;

// The box 1 to 8 that shows a type (carriers, battleships, cruisers, destroyers, escorts,
// submarines, aircraft, transporters and auxiliaries); 0 for none.
int ClassBoxOf(int type);
// The slots of box b, how many stand side by side, and how many cells high each is.
int ClassBoxSlots(int b);
int ClassBoxPerRow(int b);
int ClassBoxSlotCells(int b);
// Where slot k (from 0) of box b lies, as the last SetClassBoxPositions placed the boxes.
platform::Point ClassBoxSlot(int b, int k);

class TF90_FLOTA : public platform::Form {
public:
    TF90_FLOTA();

    void FormPaint();
    void btOKClick();

    void SetClassBoxPositions();
    void DrawEmptySlots();
    void DrawClassTitles();
    void DrawForceUnits();
    // Into the losses picture, in its coordinates.
    void DrawLossTables(platform::Bitmap& work);

private:
    forms::Layout layout_;
    ScreenFiles files_;

public:
    platform::SpeedButton& btOK = layout_.Get<platform::SpeedButton>("btOK");
};

TF90_FLOTA& F90_FLOTA();
