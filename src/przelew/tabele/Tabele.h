#pragma once

// The table catalogue and its maintenance, as the main window uses them at start.
#include "przelew/tabele/FolderDanych.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/KonwersjaCudzyslowow.h"
#include "przelew/tabele/KonwersjeUkladow.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Porzadkowanie.h"
#include "przelew/tabele/ZamianaKontZUS.h"
