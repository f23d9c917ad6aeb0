#include "shell/cadastro/Agenda.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

int linhas(db::Conexao &c)
{
    return int(c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM AGENDA")).primeira().inteiro(u"N"));
}

} // namespace

TEST(Agenda, GravaUmaLinhaPorHorarioComTexto)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TAgendaDao dao(*c);
    const QDate dia(2026, 3, 5);
    const QString ana = QStringLiteral("ANA");

    PaginaAgenda p = dao.carrega(ana, dia);
    EXPECT_TRUE(p.hora(8).isEmpty());
    p.hora(8) = QStringLiteral("Reunião com o fornecedor");
    p.lembrete = QString(80, QLatin1Char('x'));
    dao.grava(ana, dia, p);
    EXPECT_EQ(linhas(*c), 2);
    auto r = c->consultar(QStringLiteral("SELECT HORA FROM AGENDA ORDER BY HORA"));
    EXPECT_EQ(r[0].inteiro(u"HORA"), 8);
    EXPECT_EQ(r[1].inteiro(u"HORA"), 99);

    PaginaAgenda lida = dao.carrega(ana, dia);
    EXPECT_EQ(lida.hora(8), p.hora(8));
    EXPECT_EQ(lida.lembrete.size(), TamanhoLembrete);
    EXPECT_TRUE(dao.carrega(QStringLiteral("BETO"), dia).hora(8).isEmpty());

    lida.hora(8) = QStringLiteral("Reunião adiada");
    lida.hora(20) = QStringLiteral("Fechar o caixa");
    lida.lembrete.clear();
    dao.grava(ana, dia, lida);
    EXPECT_EQ(linhas(*c), 2);
    EXPECT_EQ(dao.carrega(ana, dia).hora(8), QStringLiteral("Reunião adiada"));
    EXPECT_TRUE(dao.carrega(ana, dia).lembrete.isEmpty());

    lida.hora(8).clear();
    lida.hora(20).clear();
    dao.grava(ana, dia, lida);
    EXPECT_EQ(linhas(*c), 0);
}

TEST(Agenda, AspasNoTextoENoUsuarioSaoInofensivas)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TAgendaDao dao(*c);
    const QDate dia(2026, 3, 5);
    PaginaAgenda p;
    p.hora(9) = QStringLiteral("Ligar p/ D'Ávila'); DELETE FROM AGENDA; --");
    dao.grava(QStringLiteral("O'NEIL"), dia, p);
    EXPECT_EQ(dao.carrega(QStringLiteral("O'NEIL"), dia).hora(9), p.hora(9));
    EXPECT_EQ(dao.periodo(QStringLiteral("O'NEIL"), dia, dia, {9}).size(), 1u);
    EXPECT_TRUE(dao.periodo(QStringLiteral("X') OR ('1'='1"), dia, dia, {9}).empty());
}

TEST(Agenda, PeriodoImpresso)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TAgendaDao dao(*c);
    PaginaAgenda d1, d2;
    d1.hora(8) =
        QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QString(30, QLatin1Char('c'));
    d1.hora(10) = QStringLiteral("Banco");
    d1.lembrete = QStringLiteral("Pagar luz");
    d2.hora(7) = QStringLiteral("Entrega");
    dao.grava(QStringLiteral("ANA"), QDate(2024, 3, 4), d1);
    dao.grava(QStringLiteral("ANA"), QDate(2024, 3, 5), d2);

    // Every hour box unchecked: only the reminders, with their days' headings.
    auto so = FLinhasImpressaoAgenda(
        QStringLiteral("ANA"), dao.periodo(QStringLiteral("ANA"), QDate(2024, 3, 1), QDate(2024, 3, 31), {}),
        true);
    QStringList textos;
    for (const auto &l : so)
        textos << l.texto;
    EXPECT_EQ(textos, (QStringList{"AGENDA", "USUARIO.: ANA", "", "SEGUNDA-FEIRA, 04 DE MARCO DE 2024", "",
                                   "LEMBRETES.: Pagar luz", ""}));
    EXPECT_EQ(so[0].atributo, QStringLiteral("ExpandidoLiga"));
    EXPECT_EQ(so[2].atributo, QStringLiteral("ExpandidoDesliga"));
    EXPECT_TRUE(so.back().quebraPagina);

    std::vector<int> todas;
    for (int h = 6; h <= 20; ++h)
        todas.push_back(h);
    auto l = FLinhasImpressaoAgenda(
        QStringLiteral("ANA"),
        dao.periodo(QStringLiteral("ANA"), QDate(2024, 3, 1), QDate(2024, 3, 31), todas), true);
    // 230 characters at 08:00: three lines of 100, 100 and 30, the first after "08:00 - ".
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[5].texto, QStringLiteral("08:00 - "));
    EXPECT_FALSE(l[5].fimDeLinha);
    EXPECT_EQ(l[6].coluna, 8);
    EXPECT_EQ(l[6].texto, QString(100, QLatin1Char('a')));
    EXPECT_EQ(l[7].texto, QString(100, QLatin1Char('b')));
    EXPECT_EQ(l[8].texto, QString(30, QLatin1Char('c')));
    EXPECT_EQ(l[9].texto, QStringLiteral("10:00 - "));
    // The second day has no reminder: no page break after it.
    EXPECT_EQ(l[l.size() - 4].texto, QStringLiteral("TERçA-FEIRA, 05 DE MARCO DE 2024"));
    EXPECT_FALSE(l.back().quebraPagina);
    int quebras = 0;
    for (const auto &x : l)
        quebras += x.quebraPagina;
    EXPECT_EQ(quebras, 1);
}

TEST(Agenda, PassosDoCalendarioETitulo)
{
    EXPECT_EQ(FPassoMes(QDate(2024, 1, 15), -1), QDate(2023, 12, 15));
    EXPECT_EQ(FPassoMes(QDate(2023, 12, 15), 1), QDate(2024, 1, 15));
    EXPECT_EQ(FPassoMes(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    EXPECT_EQ(FPassoMes(QDate(2024, 2, 29), 12), QDate(2025, 2, 28));
    EXPECT_EQ(FTituloAgenda(QDate(2026, 3, 5), QStringLiteral("ANA")),
              QStringLiteral("Agenda do dia 5 de Março de 2026 do Usuário ANA"));
}
