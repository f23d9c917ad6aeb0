#include "shell/financeiro/MostraContas.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(MostraContas, FiltrosOrdemEMensagens)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    const char *contas[][7] = {
        {"1", "1.1.01.001", "CAIXA", "D", "D", "A", "01"},
        {"2", "1.1.01", "DISPONIVEL", "D", "D", "S", "01"},
        {"3", "2.1.01.001", "FORNECEDORES", "C", "C", "A", "01"},
        {"4", "3.1.01.001", "AJUSTES", "I", "I", "A", "01"},
        {"5", "1.1.01.002", "BANCO", "D", "D", "A", "02"},
    };
    for (auto &k : contas)
        c->executar(
            QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, NATSALDO, "
                           "ANALSINT, CODEMPRESA) VALUES (:P1, :P2, :P3, :P4, :P5, :P6, :P7)"),
            {{QStringLiteral("P1"), std::int64_t(QByteArray(k[0]).toInt())},
             {QStringLiteral("P2"), QString::fromUtf8(k[1])},
             {QStringLiteral("P3"), QString::fromUtf8(k[2])},
             {QStringLiteral("P4"), QString::fromUtf8(k[3])},
             {QStringLiteral("P5"), QString::fromUtf8(k[4])},
             {QStringLiteral("P6"), QString::fromUtf8(k[5])},
             {QStringLiteral("P7"), QString::fromUtf8(k[6])}});
    FiltroContas f;
    f.NatLancamentos = QStringLiteral("D");
    f.MostraSinteticas = false;
    auto r = FListaContas(*c, sessao, f, false);
    QStringList anal;
    for (const auto &k : r)
        anal << k.CONTAANAL;
    EXPECT_EQ(anal, (QStringList{"1.1.01.001", "1.1.01.002", "3.1.01.001"}));
    EXPECT_EQ(r[0].NatLancamentos2, QStringLiteral("Débito"));
    EXPECT_EQ(r[2].NatSaldo2, QStringLiteral("Indiferente"));
    EXPECT_EQ(FTituloContas(f.NatLancamentos), QStringLiteral("Mostra Contas Débito"));
    EXPECT_EQ(FListaContas(*c, sessao, f, true).size(), 2u); // the current branch only

    f.CodEmpresa = QStringLiteral("0' OR '1'='1");
    EXPECT_TRUE(FListaContas(*c, sessao, f, true).empty());
    EXPECT_EQ(FMensagemSemContas(QStringLiteral("D"), true),
              QStringLiteral("Não localizou nenhuma Conta de Débito na Empresa atual !"));
    EXPECT_EQ(FMensagemSemContas(QString(), false), QStringLiteral("Não localizou nenhuma Conta !"));
    EXPECT_EQ(FSqlContas(FiltroContas{.NatLancamentos = "I", .Ordem = 2}, false),
              QStringLiteral(
                  "Select * From ContaCt\nWhere (NatLancamentos = 'I')\nOrder By Descricao, CodEmpresa"));
}
