#pragma once

#include "reports/common/Relatorio.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace teste {

// A report's page against its golden text in tests/golden (with the engine's heading first, then a "---"
// line, when `comCabecalho`). CORVANE_GRAVA_GOLDEN names a folder to write the page into first, to look
// at a changed layout.
inline void comparaGolden(const relatorios::PaginaGravada &p, const char *nome, bool comCabecalho = false)
{
    const QString arquivo = QString::fromUtf8(nome);
    const QString obtido = comCabecalho
                               ? p.cabecalho().join(QLatin1Char('\n')) + QStringLiteral("\n---\n") + p.texto()
                               : p.texto();
    if (const QByteArray destino = qgetenv("CORVANE_GRAVA_GOLDEN"); !destino.isEmpty()) {
        QFile f(QString::fromUtf8(destino) + QLatin1Char('/') + arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write(obtido.toUtf8());
    }
    QFile f(QStringLiteral(CORVANE_GOLDEN_CAIXA) + QLatin1Char('/') + arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "sem arquivo " << nome;
    EXPECT_EQ(obtido.toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << nome;
}

} // namespace teste
