#pragma once

// The entry of the resource library libOrvanne.so, which holds the program's whole user
// interface: string table, combo-box lists, dialog templates (.ui), bitmaps and icons, as Qt
// resources under ":/orvanne/". Nothing links against the library. The program loads it by
// file name from its own folder (QLibrary) and then calls this function once, which puts
// every item into the process-wide CResourceRegistry; Qt registers the resources themselves
// when the library is loaded. Calling it again registers the same items again.
//
// Returns the number of strings registered, or -1 when a table of the library is broken
// (nothing is registered then).
extern "C" int OrvanneRegisterResources();

// Name under which the program resolves the entry.
inline constexpr const char* kOrvanneEntryName = "OrvanneRegisterResources";
