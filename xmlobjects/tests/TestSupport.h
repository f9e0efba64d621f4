#pragma once

// Shared test helpers: data files, a scratch folder, and the messages shown through the UI
// services while a test runs.

#include "framework/ui/CRecordingUiServices.h"
#include "framework/ui/IUiServices.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QString DataPath(const QString& name) { return QStringLiteral(TEST_DATA_DIR "/") + name; }

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Installs recording UI services for the test and gives a scratch folder.
class XmlTest : public ::testing::Test
{
protected:
    void SetUp() override { IUiServices::SetCurrent(&m_ui); }
    void TearDown() override { IUiServices::SetCurrent(nullptr); }

    QString Scratch(const QString& name) const { return m_dir.filePath(name); }
    QStringList Messages() const;

    CRecordingUiServices m_ui;
    QTemporaryDir m_dir;
};
