#pragma once

// The program's English string table, registered for the tests of this folder so that
// headers and titles read as the program shows them.
void ZaladujTekstyProgramu();
