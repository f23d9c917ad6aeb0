#include "shell/inicio/Sondas.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Sondas, TurnoContemMomento)
{
    const QDate d1(2026, 12, 26), d2(2026, 12, 27), d3(2026, 12, 28);
    const struct
    {
        QDate inicio;
        QTime abertura;
        QDate fim;
        QTime termino;
        QDate d;
        QTime h;
        bool contem;
    } casos[] = {
        // Over midnight, 22:00 to 06:00.
        {d1, QTime(22, 0), d2, QTime(6, 0), d1, QTime(23, 30), true},
        {d1, QTime(22, 0), d2, QTime(6, 0), d2, QTime(5, 59), true},
        {d1, QTime(22, 0), d2, QTime(6, 0), d1, QTime(21, 59), false},
        {d1, QTime(22, 0), d2, QTime(6, 0), d2, QTime(6, 1), false},
        {d1, QTime(22, 0), d2, QTime(6, 0), d3, QTime(1, 0), false},
        // Within one day, bounds included.
        {d2, QTime(6, 0), d2, QTime(14, 0), d2, QTime(6, 0), true},
        {d2, QTime(6, 0), d2, QTime(14, 0), d2, QTime(14, 0), true},
        {d2, QTime(6, 0), d2, QTime(14, 0), d2, QTime(14, 0, 1), false},
        // The clock's milliseconds stay inside the second they belong to.
        {d2, QTime(6, 0), d2, QTime(14, 0), d2, QTime(14, 0, 0, 400), true},
        {d1, QTime(22, 0), d2, QTime(6, 0), d1, QTime(23, 59, 59, 600), true},
        {d1, QTime(22, 0), d2, QTime(6, 0), d2, QTime(6, 0, 0, 900), true},
        {d1, QTime(22, 0), d2, QTime(6, 0), d2, QTime(6, 0, 1), false},
        // A day strictly inside a longer shift.
        {d1, QTime(22, 0), d3, QTime(6, 0), d2, QTime(12, 0), true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FTurnoContemMomento(c.inicio, c.abertura, c.fim, c.termino, c.d, c.h), c.contem)
            << c.d.toString().toStdString() << " " << c.h.toString().toStdString();
}

TEST(Sondas, TextoEntre)
{
    const struct
    {
        const char *texto;
        const char *resultado;
    } casos[] = {
        {"x nomeCertificado= EMPRESA LTDA \nnomeCSP=Microsoft", "EMPRESA LTDA"},
        {"nomeCertificado=A nomeCSP=B nomeCSP=C", "A"},
        {"nomeCertificado=sem fim", "antes"},
        {"sem inicio nomeCSP=x", "antes"},
    };
    for (const auto &c : casos) {
        QString r = QStringLiteral("antes");
        FTextoEntre(QStringLiteral("nomeCertificado="), QStringLiteral("nomeCSP="),
                    QString::fromUtf8(c.texto), r);
        EXPECT_EQ(r, QString::fromUtf8(c.resultado)) << c.texto;
    }
}
