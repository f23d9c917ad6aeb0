#include "deliveries/EstadoDefineEntrega.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

const QDate hoje(2025, 3, 15);
constexpr int kAnoBase = 0; // every two-digit year in the 1900s

LinhaPlano linha(const char *cod, const char *tipo, int qtd, const QDate &data = hoje,
                 const char *status = "")
{
    return {QString::fromLatin1(cod),
            QStringLiteral("PRODUTO ") + QString::fromLatin1(cod),
            QString::fromLatin1(tipo),
            Decimal(qtd),
            data,
            {},
            {},
            QString::fromLatin1(status)};
}

EstadoDefineEntrega estado(const std::vector<LinhaPlano> &plano)
{
    EstadoDefineEntrega e;
    e.descricaoStatus = [](const QString &s) { return QStringLiteral("ST") + s; };
    e.ehCaminhao = [](const QString &cod) { return cod == QLatin1String("000009"); };
    e.eventoPedeSenha = [](int) { return true; };
    e.PMostraGrade(plano);
    return e;
}

QStringList resumo(const EstadoDefineEntrega &e)
{
    QStringList r;
    for (const auto &l : e.linhas)
        r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(l.CodProd, l.Tipo, l.Quantidade.normalizado().texto(), l.Data, l.Filial, l.DescStatus)
                 .trimmed();
    return r;
}

TEST(EstadoDefineEntrega, GradeDoPlano)
{
    auto e = estado({linha("000001", "", 2, hoje, "05"), {}, linha("000002", "E", 1, QDate())});
    EXPECT_EQ(resumo(e), (QStringList{"000001 R 2 15/03/2025  ST05", "000002 E 1   /  /"}));
    EXPECT_EQ(e.linhas[0].TipoOrigem, QStringLiteral("R"));
}

// The type keys: a truck line keeps "E"; a branch chosen for "L", a cancelled choice back to the origin.
TEST(EstadoDefineEntrega, TrocaDeTipo)
{
    auto e = estado({linha("000001", "R", 2), linha("000009", "E", 1)});
    EXPECT_FALSE(e.FDefineTipo(1, QStringLiteral("R")));
    EXPECT_EQ(e.linhas[1].Tipo, QStringLiteral("E"));

    ASSERT_TRUE(e.FDefineTipo(0, QStringLiteral("L")));
    e.PAplicaTipoEntrega(0, QStringLiteral("02"));
    EXPECT_EQ(resumo(e)[0], QStringLiteral("000001 L 2 15/03/2025 02 ST10"));
    ASSERT_TRUE(e.FDefineTipo(0, QStringLiteral("L")));
    e.PAplicaTipoEntrega(0, std::nullopt);
    EXPECT_EQ(resumo(e)[0], QStringLiteral("000001 R 2 15/03/2025  ST01"));
    ASSERT_TRUE(e.FDefineTipo(0, QStringLiteral("C")));
    e.PAplicaTipoEntrega(0);
    EXPECT_EQ(resumo(e)[0], QStringLiteral("000001 C 2 15/03/2025  ST11"));

    // Double click: E -> R keeps the date, R -> E takes today.
    auto d = estado({linha("000001", "E", 2, QDate(2025, 3, 20)), linha("000009", "E", 1)});
    EXPECT_FALSE(d.FAlternaTipo(0, hoje));
    EXPECT_EQ(resumo(d)[0], QStringLiteral("000001 R 2 20/03/2025  ST01"));
    EXPECT_FALSE(d.FAlternaTipo(0, hoje));
    EXPECT_EQ(resumo(d)[0], QStringLiteral("000001 E 2 15/03/2025  ST02"));
    EXPECT_EQ(d.FAlternaTipo(1, hoje)->texto,
              QStringLiteral("Unidade de Saida do produto não permite Troca de Tipo de Entrega.!"));
}

TEST(EstadoDefineEntrega, ReagrupaERedistribui)
{
    auto e = estado({linha("000002", "R", 1), linha("000001", "E", 2), linha("000003", "R", 1, hoje, "05"),
                     linha("000001", "E", 3), linha("000001", "E", 4), linha("000004", "R", 1)});
    EXPECT_FALSE(e.FReagrupa(1));
    EXPECT_EQ(e.modoEdicao, QStringLiteral("I"));
    EXPECT_EQ(resumo(e), (QStringList{"000002 R 1 15/03/2025", "000001 E 9 15/03/2025  ST02",
                                      "000003 R 1 15/03/2025  ST05", "000004 R 1 15/03/2025"}));

    auto r = estado({linha("000001", "R", 10), linha("000002", "R", 1, hoje, "05")});
    r.PAplicaRedistribuicao(
        0, {{Decimal(4), hoje, {}}, {Decimal(6), QDate(2025, 3, 18), QStringLiteral("TARDE")}});
    EXPECT_EQ(resumo(r), (QStringList{"000001 R 4 15/03/2025  ST01", "000001 R 6 18/03/2025  ST01",
                                      "000002 R 1 15/03/2025  ST05"}));
    EXPECT_EQ(r.linhas[1].Observacao, QStringLiteral("TARDE"));
    EXPECT_EQ(r.linhas[2].Status, QStringLiteral("05"));

    auto x = estado(
        {linha("000009", "E", 1), linha("000001", "L", 1), linha("000002", "C", 1), linha("000003", "R", 1)});
    const struct
    {
        int linha;
        const char *documento;
        const char *texto;
    } casos[] = {{3, "", "Nenhum produto selecionado.!"},
                 {0, "00000123", "Unidade de Saida do produto não permite Redistribuição.!"},
                 {1, "00000123", "Tipo de entrega L não permite Redistribuição.!"},
                 {2, "00000123", "Tipo de entrega C não permite Redistribuição.!"},
                 {3, "00000123", ""}};
    for (const auto &c : casos) {
        const auto recusa = x.FPodeRedistribuir(c.linha, QString::fromLatin1(c.documento));
        EXPECT_EQ(recusa ? recusa->texto : QString(), QString::fromUtf8(c.texto)) << c.linha;
    }
    EXPECT_EQ(x.FReagrupa(0)->texto, QStringLiteral("Unidade de Saida do produto não permite Reagrupar.!"));
}

TEST(EstadoDefineEntrega, DataPrevista)
{
    const struct
    {
        const char *digitada;
        const char *mensagem;
        const char *fica;
    } casos[] = {
        {"  /  /    ", "Atenção! Campo \"Dt. Prevista\" é obrigatorio.", "15/03/2025"},
        {"31/02/2025", "Data inválida.", "15/03/2025"},
        {"14/03/2025", "Data da entrega não pode ser menor que a data atual!", "  /  /    "},
        {"20/03/    ", "", "20/03/2025"},
        {"15/03/2025", "", "15/03/2025"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitada);
        auto e = estado({linha("000001", "R", 1)});
        e.linhas[0].Data = QString::fromLatin1(c.digitada);
        const auto r = e.FValidaDataPrevista(0, hoje, kAnoBase);
        EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(e.linhas[0].Data, QString::fromLatin1(c.fica));
    }
}

// The line checks of the confirmation, in their order, each with its cell; a refusal writes no log.
TEST(EstadoDefineEntrega, ConfirmacaoRecusaNaCelula)
{
    const struct
    {
        const char *tipo, *filial, *data;
        int qtd;
        const char *texto;
        int coluna;
    } casos[] = {
        {"R", "", "15/03/2025", 0, "Quantidade do produto não permite Nulo.!", EstadoDefineEntrega::ColQtde},
        {"", "", "15/03/2025", 1, "Tipo Entrega do produto não permite Nulo.!", EstadoDefineEntrega::ColTipo},
        {"L", "", "15/03/2025", 1, "Para Tipo Entrega do produto L deve-se informar a Filial.!",
         EstadoDefineEntrega::ColTipo},
        {"R", "", "  /  /    ", 1, "Data Entrega não pode ser Nula.!", EstadoDefineEntrega::ColData},
        {"R", "", "14/03/2025", 1, "Data Entrega não pode ser menor que data do dia.!",
         EstadoDefineEntrega::ColData},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        auto e = estado({linha("000001", "R", 1), linha("000002", "C", 1)});
        auto &l = e.linhas[1];
        l.Tipo = QString::fromLatin1(c.tipo);
        l.Filial = QString::fromLatin1(c.filial);
        l.Data = QString::fromLatin1(c.data);
        l.Quantidade = Decimal(c.qtd);
        e.liberacoes[7] = QStringLiteral("GERENTE");
        std::vector<LinhaPlano> plano{linha("000007", "R", 1)};
        std::vector<LogPlano> log;
        const auto r = e.FConfirma(hoje, QStringLiteral("00000123"), QTime(10, 0), plano, log);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r->titulo, QStringLiteral("Atenção.!"));
        EXPECT_EQ(r->linha, 1);
        EXPECT_EQ(r->coluna, c.coluna);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(plano.size(), 1u);
    }
}

// Lines changed to "L" or "C" ask their events' releases; once released, each is logged with its user,
// and the plan takes the lines ("R" and "E" lose a branch).
TEST(EstadoDefineEntrega, LiberacoesELog)
{
    auto e = estado(
        {linha("000001", "R", 1), linha("000002", "R", 1), linha("000003", "L", 1), linha("000004", "E", 1)});
    e.linhas[0].Tipo = QStringLiteral("L");
    e.linhas[0].Filial = QStringLiteral("02");
    e.linhas[1].Tipo = QStringLiteral("C");
    e.linhas[2].Filial = QStringLiteral("03");
    e.linhas[3].Filial = QStringLiteral("04");
    ASSERT_FALSE(e.FConfereDatas(hoje, kAnoBase));
    EXPECT_EQ(e.liberacoes[7], QStringLiteral("Libera Item(s) para retirada em outra filial [000001]"));
    EXPECT_EQ(e.liberacoes[5], QStringLiteral("Libera Item(s) tipo compra [000002]"));
    EXPECT_TRUE(e.precisaLiberacao());
    e.liberacoes[5] = QStringLiteral("COMPRAS");
    e.liberacoes[7] = QStringLiteral("GERENTE");
    std::vector<LinhaPlano> plano;
    std::vector<LogPlano> log;
    ASSERT_FALSE(e.FConfirma(hoje, QStringLiteral("00000123"), QTime(10, 5), plano, log));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(QStringList({log[0].Usuario, log[0].Rotina, log[0].Produto, log[0].Historico, log[0].Hora}),
              (QStringList{"GERENTE", "DefineEntrega", "000001",
                           "Liberação item para retirada em outra filial", "10:05"}));
    EXPECT_EQ(QStringList({log[1].Usuario, log[1].Rotina, log[1].Produto, log[1].Historico}),
              (QStringList{"COMPRAS", "Define Entrega", "000002", "Liberação item tipo Compra"}));
    ASSERT_EQ(plano.size(), 4u);
    EXPECT_EQ(plano[0].FilialRetirada, QStringLiteral("02"));
    EXPECT_EQ(plano[2].FilialRetirada, QStringLiteral("03"));
    EXPECT_EQ(plano[3].FilialRetirada, QString());

    // No event asks a release: nothing to release.
    auto s = estado({linha("000001", "R", 1)});
    s.eventoPedeSenha = [](int) { return false; };
    s.linhas[0].Tipo = QStringLiteral("C");
    ASSERT_FALSE(s.FConfereDatas(hoje, kAnoBase));
    EXPECT_FALSE(s.precisaLiberacao());
}

} // namespace
