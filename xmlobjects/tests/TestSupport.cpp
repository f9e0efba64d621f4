/*
 * Reduces the messages recorded during a test to their texts, keeping their order.
 */
#include "xmlobjects/tests/TestSupport.h"

QStringList XmlTest::Messages() const
{
    QStringList texts;
    for (const SShownMessage& entry : m_ui.Messages()) {
        texts << entry.text;
    }
    return texts;
}
