#pragma once

// The table catalogue and its maintenance, as the main window uses them at start.
#include "app/tabele/FolderDanych.h"
#include "app/tabele/Foldery.h"
#include "app/tabele/KonwersjaCudzyslowow.h"
#include "app/tabele/KonwersjeUkladow.h"
#include "app/tabele/OtwarcieTabel.h"
#include "app/tabele/Porzadkowanie.h"
#include "app/tabele/ZamianaKontZUS.h"
