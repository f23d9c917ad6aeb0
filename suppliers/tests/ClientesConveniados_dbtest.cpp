#include "suppliers/ClientesConveniados.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/HistoricoPosto.h"
#include "tests/support/PlanoConsulta.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Branches 01 and 02, agreement 0001, three agreement sales and one paid otherwise.
class ConveniadosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')",
              "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL')",
              "INSERT INTO CARTCON (CODIGO, NOME, TIPO) VALUES ('0001', 'PREFEITURA', '2')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'PREFEITURA MUNICIPAL DE UMA "
              "CIDADE COM NOME LONGO')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'ALFA')",
              "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRCONVENIO, CONVENIO, "
              "CONVENIADO, "
              "MATRICULA, DT_MOVIMENTO) VALUES ('01', '55', '00000010', '00000001', 1000.5, '0001', "
              "'JOAO DA SILVA SAURO PEREIRA', '123', '2026-12-02')",
              "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRCONVENIO, CONVENIO, "
              "CONVENIADO, "
              "DT_MOVIMENTO) VALUES ('02', '55', '00000011', '00000002', 20, '0001', 'MARIA', '2026-12-01')",
              "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRCONVENIO, CONVENIO, "
              "CONVENIADO, "
              "DT_MOVIMENTO) VALUES ('01', '55', '00000012', '00000002', 10, '0001', 'ANA', '2026-12-02')",
              "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRCONVENIO, "
              "DT_MOVIMENTO) "
              "VALUES ('01', '55', '00000013', '00000002', 0, '2026-12-02')"})
            cx->executar(QString::fromUtf8(sql));
    }

    // The report's lines as "column:text".
    QStringList linhas(const FiltroConveniados &f)
    {
        QStringList l;
        std::vector<shell::Aviso> avisos;
        for (const shell::LinhaLista &linha :
             FRelatorioConveniados(*cx, shell::Sessao{}, f, S("PREFEITURA"), avisos).linhas) {
            QStringList partes;
            for (const auto &[col, t] : linha.textos)
                partes << QString::number(col) + QLatin1Char(':') + t.trimmed();
            l << partes.join(QLatin1Char('|'));
        }
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ConveniadosTest, FiltrosDoRelatorio)
{
    FiltroConveniados f{S("2"), S("1"), {}, {}, {}};
    EXPECT_EQ(FValidaEmpresaConveniados(*cx, f, false), QString());
    EXPECT_EQ(f.empresaIni, S("02"));
    EXPECT_EQ(FValidaEmpresaConveniados(*cx, f, true),
              S("A 2ª empresa ou filial não pode ser inferior a primeira !"));
    EXPECT_EQ(f.empresaFim, QString());
    f.empresaIni = S("9");
    EXPECT_EQ(FValidaEmpresaConveniados(*cx, f, false), S("Empresa não Cadastrada!"));
    f.empresaFim = S("9");
    EXPECT_EQ(FValidaEmpresaConveniados(*cx, f, true), S("Empresa não cadastrada!"));
    QString codigo = S("1"), nome;
    EXPECT_EQ(FValidaConvenio(*cx, codigo, nome), QString());
    EXPECT_EQ(nome, S("PREFEITURA"));
    codigo = S("7");
    EXPECT_EQ(FValidaConvenio(*cx, codigo, nome), S("Empresa não Cadastrada!"));

    struct Caso
    {
        const char *ini, *fim;
        bool saidaFinal;
        const char *iniDepois, *fimDepois, *mensagem;
    };
    for (const Caso &c : {Caso{"  /  /    ", "  /  /    ", false, "01/01/1901", "01/01/2999", ""},
                          Caso{"05/12/2026", "", true, "05/12/2026", "01/01/2999", ""},
                          Caso{"", "05/12/2026", true, "01/01/1901", "05/12/2026", ""},
                          Caso{"05/12/2026", "01/12/2026", false, "  /  /    ", "01/12/2026",
                               "A Data  Inicial não pode ser maior que a final !"},
                          Caso{"05/12/2026", "01/12/2026", true, "05/12/2026", "01/12/2026",
                               "Data Final deverá ser maior que a Data Inicial !"},
                          Caso{"31/02/2026", "", false, "  /  /    ", "", "Data Inválida !"}}) {
        FiltroConveniados d{{}, {}, QLatin1String(c.ini), QLatin1String(c.fim), {}};
        bool final = false;
        std::vector<shell::Aviso> avisos;
        EXPECT_EQ(FCompletaDatasConveniados(d, c.saidaFinal, final, 0, avisos), QString::fromUtf8(c.mensagem))
            << c.ini << c.fim;
        EXPECT_TRUE(avisos.empty()) << c.ini << c.fim;
        EXPECT_EQ(d.dataIni, QLatin1String(c.iniDepois)) << c.ini << c.fim;
        EXPECT_EQ(d.dataFim, QLatin1String(c.fimDepois)) << c.ini << c.fim;
    }
}

TEST_F(ConveniadosTest, VendasDoConvenioEmOrdemComTotal)
{
    const QStringList todas = linhas({});
    ASSERT_EQ(todas.size(), 5);
    // By date, client name and member; names cut to 40 and 25.
    EXPECT_TRUE(todas[0].startsWith(S("0:02|8:ALFA|52:20,00|68:MARIA|100:01/12/2026")));
    EXPECT_TRUE(todas[1].startsWith(S("0:01|8:ALFA|52:10,00|68:ANA")));
    EXPECT_TRUE(todas[2].startsWith(
        S("0:01|8:PREFEITURA MUNICIPAL DE UMA CIDADE COM N|52:1.000,50|68:JOAO DA SILVA SAURO PEREI|")))
        << todas[2].toStdString();
    EXPECT_EQ(todas[4], S("40:TOTAL:|50:1.030,50"));

    // One date typed and the other blank: completed, not a failure.
    EXPECT_EQ(linhas({{}, {}, S("02/12/2026"), S("  /  /    "), {}}).size(), 4);
    EXPECT_EQ(linhas({S("02"), S("02"), {}, {}, {}}).size(), 3);
    const QStringList nada = linhas({{}, {}, {}, {}, S("9")});
    ASSERT_EQ(nada.size(), 3);
    EXPECT_EQ(nada[0], S("1:Nenhum dado encontrado!"));
    EXPECT_EQ(nada[2], S("40:TOTAL:|50:0,00"));
    std::vector<shell::Aviso> avisos;
    EXPECT_EQ(FRelatorioConveniados(*cx, shell::Sessao{}, {}, {}, avisos).largura, 145);
    EXPECT_TRUE(avisos.empty());
}

} // namespace

// The report reaches the agreement sales by the period, whatever the filters; never every sale
// of the branch or every client, on a new database and on a grown one.
TEST(PlanoConveniados, VendasPeloPeriodo)
{
    for (const teste::BancoDePlano &b : teste::bancosDePlano())
        for (const bool empresas : {false, true})
            for (const bool convenio : {false, true}) {
                SCOPED_TRACE(b.nome);
                SCOPED_TRACE(testing::Message() << "empresas " << empresas << ", convênio " << convenio);
                const QString plano = teste::planoConsulta(
                    b.banco->parametros(), fornecedores::FSqlRelatorioConveniados(empresas, convenio));
                SCOPED_TRACE(plano.toStdString());
                EXPECT_TRUE(plano.startsWith(QLatin1String("PLAN SORT (JOIN (E INDEX (ENCEFAT_DATA")));
                EXPECT_FALSE(plano.contains(QLatin1String("NATURAL")));
            }
}
