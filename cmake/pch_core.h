// Precompiled header of the non-widget targets: the heavy Qt Core headers and the std
// headers nearly every file includes.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
