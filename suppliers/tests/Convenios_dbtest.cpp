#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "suppliers/Convenios.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;
using shell::RegistroCadastro;

namespace {

// Client 00000001, term 001, credit account 10, debit account 20, a synthetic account 30, the
// debit cash account 1010001 and the credit one 2010001.
class ConveniosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'POSTO AMIGO')"));
        cx->executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS')"));
        cx->executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                                    "VALUES (10, 'CARTOES A RECEBER', 'A', 'C')"));
        cx->executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                                    "VALUES (20, 'TAXAS DE CARTAO', 'A', 'D')"));
        cx->executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                                    "VALUES (30, 'ATIVO', 'S', 'I')"));
        cx->executar(QStringLiteral(
            "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'RETENCAO', 'D')"));
        cx->executar(QStringLiteral(
            "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'RECEITA', 'C')"));
        sessao.CodEmpresaAtual = QStringLiteral("01");
    }

    // A record that passes: an agreement with its client and a due day.
    RegistroCadastro valido() const
    {
        return {{QStringLiteral("CODIGO"), QStringLiteral("1")},
                {QStringLiteral("TIPO"), QStringLiteral("2")},
                {QStringLiteral("NOME"), QStringLiteral("CONVENIO PREFEITURA")},
                {QStringLiteral("CODCLIENTE"), QStringLiteral("1")},
                {QStringLiteral("DIAVENCIMENTO"), std::int64_t(10)}};
    }

    QString recusa(RegistroCadastro r)
    {
        return FValidaAdministradora(*cx, descricaoAdministradoras(), r).texto;
    }

    int conta(const char *sql) { return int(cx->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N")); }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ConveniosTest, RegrasDoRegistroNaOrdemDoOk)
{
    struct Caso
    {
        const char *campo;
        db::Valor valor;
        const char *recusa;
    };
    const Caso casos[] = {
        {"PERCDESC", D("99.99"), ""},
        {"PERCDESC", D("100"), "Percentual de contrato deve ser menor que 100%!"},
        {"PERCDESC", D("-0.01"), "Percentual de contrato não pode ser menor que zero!"},
        {"NOME", QStringLiteral("  "), "Nome não pode ficar em branco!"},
        {"DIAVENCIMENTO", std::int64_t(32), "Dia inválido!"},
        {"CODCLIENTE", QStringLiteral("9"), "Cliente não cadastrado!"},
        {"CODCLIENTE", db::Nulo, "Cliente não pode ficar em branco!"},
        {"TIPO", db::Nulo, "Informe o tipo da administradora!"},
        {"CODBANCO", QStringLiteral("1"), ""},
    };
    for (const Caso &c : casos) {
        RegistroCadastro r = valido();
        r[QLatin1String(c.campo)] = c.valor;
        EXPECT_EQ(recusa(r), QString::fromUtf8(c.recusa)) << c.campo;
    }
    // A term alone passes, padded; a term that is not registered is refused.
    RegistroCadastro r = valido();
    r[QStringLiteral("DIAVENCIMENTO")] = std::int64_t(0);
    r[QStringLiteral("CODPRAZO")] = QStringLiteral("1");
    EXPECT_EQ(recusa(r), QString());
    EXPECT_EQ(FValidaVencimento(r), QString());
    r[QStringLiteral("CODPRAZO")] = QStringLiteral("7");
    EXPECT_EQ(recusa(r), S("Prazo inválido!"));
    // No due day, term or days is refused; compensation days alone pass.
    r = valido();
    r[QStringLiteral("DIAVENCIMENTO")] = std::int64_t(0);
    EXPECT_EQ(FValidaVencimento(r),
              S("É necessário informar dia de vencimento ou prazo ou dias de compensação."));
    r[QStringLiteral("DIAVENCIMENTO")] = db::Nulo;
    r[QStringLiteral("DIASCOMPENSACAO")] = std::int64_t(30);
    EXPECT_EQ(recusa(r), QString());
    EXPECT_EQ(FValidaVencimento(r), QString());
}

TEST_F(ConveniosTest, ORegistroGuardaONormalizado)
{
    RegistroCadastro r = valido();
    r[QStringLiteral("CODPRAZO")] = QStringLiteral("001"); // typed before the due day
    r[QStringLiteral("TELEFONE")] = QStringLiteral("(44)3222-1100");
    r[QStringLiteral("TIPO")] = QStringLiteral("7");
    r[QStringLiteral("CARTAODEBITO")] = QStringLiteral("S");
    r[QStringLiteral("CONTACXARETENCAO")] = QStringLiteral("1010001");
    ASSERT_TRUE(FValidaAdministradora(*cx, descricaoAdministradoras(), r).aceita());
    EXPECT_EQ(r.at(QStringLiteral("CODIGO")), db::Valor(QStringLiteral("0001")));
    EXPECT_EQ(r.at(QStringLiteral("CODCLIENTE")), db::Valor(QStringLiteral("00000001")));
    EXPECT_TRUE(db::ehNulo(r.at(QStringLiteral("CODPRAZO")))); // a due day alone clears the term
    EXPECT_EQ(r.at(QStringLiteral("TELEFONE")), db::Valor(QStringLiteral("4432221100")));
    EXPECT_EQ(r.at(QStringLiteral("TIPO")), db::Valor(QStringLiteral("2")));
    EXPECT_EQ(r.at(QStringLiteral("CARTAODEBITO")), db::Valor(QStringLiteral("N"))); // agreements have none
    // Retention not in use: the account is never stored.
    EXPECT_TRUE(db::ehNulo(r.at(QStringLiteral("CONTACXARETENCAO"))));
}

TEST_F(ConveniosTest, ContaDeRetencaoEmUso)
{
    EXPECT_FALSE(FRetencaoEmUso(*cx));
    cx->executar(QStringLiteral("INSERT INTO PARAREC (TIPOLANRETENCAO) VALUES ('  ')"));
    EXPECT_FALSE(FRetencaoEmUso(*cx)); // blank is not in use
    cx->executar(QStringLiteral("UPDATE PARAREC SET TIPOLANRETENCAO = 'RET'"));
    ASSERT_TRUE(FRetencaoEmUso(*cx));
    RegistroCadastro r = valido();
    EXPECT_EQ(recusa(r),
              S("A conta caixa de retenção é obrigatória!\rFavor informar uma conta caixa de retenção."));
    r[QStringLiteral("CONTACXARETENCAO")] = QStringLiteral("2010001"); // a credit account
    EXPECT_EQ(recusa(r), S("Conta caixa não cadastrada ou inválida!"));
    r[QStringLiteral("CONTACXARETENCAO")] = QStringLiteral("1010001");
    EXPECT_EQ(recusa(r), QString());
}

TEST_F(ConveniosTest, CodigoPropostoEDaTabela)
{
    shell::RepositorioCadastro repo(*cx, descricaoAdministradoras());
    EXPECT_EQ(repo.proximaChave(), S("0001"));
    cx->executar(QStringLiteral("INSERT INTO CARTCON (CODIGO, NOME, TIPO) VALUES ('0041', 'REDE', '1')"));
    EXPECT_EQ(repo.proximaChave(), S("0042"));
}

TEST_F(ConveniosTest, TaxaDeAntecipacaoEContas)
{
    struct Caso
    {
        const char *taxa, *credito, *debito, *recusa, *campo;
    };
    const Caso casos[] = {
        {"20", "", "", "", ""},
        {"20,01", "", "", "Taxa mensal de juros para antecipação não pode ser superior a 20%.", "TAXA"},
        {"-1", "", "", "Taxa mensal de juros para antecipação não pode ser menor que zero.", "TAXA"},
        {"2.5", "", "", "", ""}, // the keypad dot (25 before)
        {"2,5,0", "", "", "Taxa mensal de juros para antecipação inválida!", "TAXA"},
        {"2,5", "10", "20", "", ""},
        {"2,5", "1A", "", "Conta Inválida (caracteres não numéricos)!", "CREDITO"},
        {"2,5", "20", "", "Conta não cadastrada!", "CREDITO"}, // a debit account as credit
        {"2,5", "30", "", "Conta não cadastrada!", "CREDITO"}, // synthetic
        {"2,5", "10", "x", "Conta inválida (caracteres não numéricos)!", "DEBITO"},
        {"2,5", "", "10", "Conta não cadastrada!", "DEBITO"},
    };
    for (const Caso &c : casos) {
        QString campo;
        const ComplementoAdministradora comp{QLatin1String(c.taxa), QLatin1String(c.credito),
                                             QLatin1String(c.debito)};
        EXPECT_EQ(FValidaComplemento(*cx, comp, campo), QString::fromUtf8(c.recusa)) << c.taxa << c.credito;
        EXPECT_EQ(campo, QLatin1String(c.campo)) << c.taxa << c.credito;
    }
}

TEST_F(ConveniosTest, ComplementoGravadoPorFilial)
{
    cx->executar(QStringLiteral("INSERT INTO CARTCON (CODIGO, NOME, TIPO) VALUES ('0001', 'REDE', '1')"));
    cx->executar(QStringLiteral(
        "INSERT INTO COMPCARTCON (CODEMPRESA, CODCARTCON, CONTAREDUCRE) VALUES ('02', '0001', 10)"));
    const auto grava = [&](const ComplementoAdministradora &c) {
        shell::PIniciaTransacao(*cx);
        PGravaComplemento(*cx, QStringLiteral("01"), QStringLiteral("0001"), c);
        shell::PConfirmaTransacao(*cx);
    };
    grava({QStringLiteral("2,5"), QStringLiteral("10"), QStringLiteral("20")});
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT TAXAMENSALANTECIP AS T FROM CARTCON")).primeira().decimal(u"T"),
        D("0.025"));
    ComplementoAdministradora lido = FLeComplemento(*cx, QStringLiteral("01"), QStringLiteral("0001"));
    EXPECT_EQ(lido.taxaAntecipacao, S("2,50"));
    EXPECT_EQ(lido.contaCredito, S("10"));
    EXPECT_EQ(lido.contaDebito, S("20"));
    // One account emptied is stored null; both emptied remove this branch's row only.
    grava({QStringLiteral("2,5"), QString(), QStringLiteral("20")});
    EXPECT_TRUE(FLeComplemento(*cx, QStringLiteral("01"), QStringLiteral("0001")).contaCredito.isEmpty());
    grava({QStringLiteral("2,5"), QString(), QString()});
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM COMPCARTCON WHERE CODEMPRESA = '01'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM COMPCARTCON WHERE CODEMPRESA = '02'"), 1);
    // Outside a transaction the writer refuses, so that a failed save leaves nothing behind.
    EXPECT_ANY_THROW(PGravaComplemento(*cx, QStringLiteral("01"), QStringLiteral("0001"), {}));
    EXPECT_EQ(FTaxaMostrada(FTaxaArmazenada(D("2.5"))), D("2.5"));
}

TEST_F(ConveniosTest, ExclusaoLevaAsContasDaFilialEIntegra)
{
    sessao.UsarIntegracao = true;
    cx->executar(QStringLiteral("INSERT INTO CARTCON (CODIGO, NOME, TIPO) VALUES ('0001', 'REDE', '1')"));
    cx->executar(QStringLiteral(
        "INSERT INTO COMPCARTCON (CODEMPRESA, CODCARTCON, CONTAREDUCRE) VALUES ('01', '0001', 10)"));
    const shell::DescricaoCadastro &d = descricaoAdministradoras();
    RegistroCadastro r = valido();
    r[QStringLiteral("CODIGO")] = QStringLiteral("0001");
    shell::PIniciaTransacao(*cx);
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("A"));
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("E"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM COMPCARTCON"), 0);
    // An alteration reaches the integration as an inclusion.
    const auto acoes =
        cx->consultar(QStringLiteral("SELECT ACAO, TABELA FROM MVINTEG ORDER BY DT_MOVIMENTO"));
    ASSERT_EQ(acoes.quantidade(), 2);
    EXPECT_EQ(acoes[0].texto(u"ACAO"), S("I"));
    EXPECT_EQ(acoes[1].texto(u"ACAO"), S("E"));
    EXPECT_EQ(acoes[0].texto(u"TABELA"), S("CARTCON"));
}

TEST_F(ConveniosTest, CodigoDoFrete)
{
    struct Caso
    {
        const char *digitado, *codigo, *erro;
    };
    for (const Caso &c : {Caso{"7", "007", ""}, Caso{"041", "041", ""}, Caso{"A1", "", "Código inválido."},
                          Caso{" ", "", "O campo do Código não pode ficar em branco."}}) {
        QString erro;
        EXPECT_EQ(FNormalizaCodigoFrete(QLatin1String(c.digitado), erro), QLatin1String(c.codigo));
        EXPECT_EQ(erro, QString::fromUtf8(c.erro));
    }
    const shell::DescricaoCadastro &d = descricaoFretes();
    EXPECT_EQ(d.proximoCodigo(*cx, sessao), S("000"));
    cx->executar(
        QStringLiteral("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('041', 'CENTRO', 5)"));
    EXPECT_EQ(d.proximoCodigo(*cx, sessao), S("042"));
    RegistroCadastro r{{QStringLiteral("CODLOCAL"), QStringLiteral("A1")}};
    EXPECT_EQ(d.validaRegistro(*cx, d, r).texto, S("Código inválido."));
}

} // namespace
