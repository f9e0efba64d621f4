/*
 * Registers CGrupaPom with the framework's dynamic creation as a CObject.
 */
#include "tournament/roundrobin/CGrupaPom.h"

KX_IMPLEMENT_DYNCREATE(CGrupaPom, CObject)
