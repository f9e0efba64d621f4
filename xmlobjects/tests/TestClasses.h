#pragma once

// Small XML classes the tests save, load, copy and create by name.

#include "framework/core/COleDate.h"
#include "xmlobjects/CObArrayXML.h"
#include "xmlobjects/CObjectXML.h"
#include "xmlobjects/SLogFont.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Nested object and array item: two fields.
class CTestZagniezdzony : public CObjectXML
{
    KX_DECLARE_DYNCREATE(CTestZagniezdzony)

public:
    CTestZagniezdzony();

    int size = 7;
    QString label = QStringLiteral("inner");
};

// One field of every type code, registered in code order.
class CTestWszystkiePola : public CObjectXML
{
    KX_DECLARE_DYNCREATE(CTestWszystkiePola)

public:
    CTestWszystkiePola();
    ~CTestWszystkiePola() override;

    // Values other than the constructor's, as the golden file holds them.
    void Wypelnij();

    int intValue = 0;
    short shortValue = 0;
    unsigned short ushortValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    QString text;
    CTestZagniezdzony nested;
    CDateTimeValue dateTime;
    QStringList strings;
    CObArrayXML array;
    QByteArray bytes;
    quint32 colour = 0;
    QString ownEditor;
    QString path;
    SLogFont font;
    int choice = 0;
    CDateTimeValue date;
    QStringList recent;
    signed char charValue = 0;
};

// A translated text, as the web-language lists hold them. Counts live instances.
class CStrLoc : public CObjectXML
{
    KX_DECLARE_DYNCREATE(CStrLoc)

public:
    CStrLoc();
    CStrLoc(const QString& id, const QString& translation);
    ~CStrLoc() override;

    static int s_zywe;

    QString str_id;
    QString str_tr;
    bool local = false;
};

// A language: two fields and an array of translations (with a field of its own); it owns the
// translations.
class CTestLokalizacja : public CObjectXML
{
    KX_DECLARE_DYNCREATE(CTestLokalizacja)

public:
    CTestLokalizacja();
    ~CTestLokalizacja() override;

    int loc_no = 0;
    QString loc_flag;
    CObArrayXML loc_list;
    int listVersion = 0; // a field of the array itself
};

// Same field as CTestZagniezdzony, other class: copies between the two must fail.
class CTestInnaKlasa : public CObjectXML
{
    KX_DECLARE_DYNCREATE(CTestInnaKlasa)

public:
    CTestInnaKlasa();

    int size = 1;
};

// Has file forms of its own that must take no part in copies.
class CTestWlasnyPlik : public CObjectXML
{
    KX_DECLARE_DYNCREATE(CTestWlasnyPlik)

public:
    CTestWlasnyPlik();

    using CObjectXML::WczytajXML;
    using CObjectXML::ZapiszXML;
    bool ZapiszXML(const QString& path) override;
    bool WczytajXML(const QString& path) override;

    int value = 0;
    int fileCalls = 0;
};

// A creatable class that is not an XML object. Counts live instances.
class CTestZwykly : public CObject
{
    KX_DECLARE_DYNCREATE(CTestZwykly)

public:
    CTestZwykly();
    ~CTestZwykly() override;

    static int s_zywe;
};
