#include "clients/SelecaoClientes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

db::Valor parametro(const ConsultaSelecao &c, const QString &nome)
{
    for (const auto &[n, v] : c.parametros)
        if (n == nome)
            return v;
    return db::Nulo;
}

TEST(PMontaSelecao, SemCriteriosListaAtivosNaoBloqueadosPorCodigo)
{
    const ConsultaSelecao c = PMontaSelecao({});
    EXPECT_EQ(c.inicial, QStringLiteral("00000000"));
    EXPECT_EQ(c.final, QStringLiteral("99999999"));
    EXPECT_EQ(db::paraTexto(parametro(c, QStringLiteral("PCODCLIENTEINIC"))), QStringLiteral("00000000"));
    EXPECT_EQ(db::paraTexto(parametro(c, QStringLiteral("PCODCLIENTEFIM"))), QStringLiteral("99999999"));
    EXPECT_TRUE(c.deOnde.contains(QStringLiteral("CLIENTE.ATIVO IS NULL")));
    EXPECT_TRUE(c.deOnde.contains(QStringLiteral("CLIENTE.CLIBLOQUEADO IS NULL")));
    EXPECT_EQ(c.ordenacao, QStringLiteral("ORDER BY CLIENTE.CODCLIENTE"));
}

TEST(PMontaSelecao, FaixaDeTextoEmQualquerOrdemIncluiOQueComecaPeloMaior)
{
    CriteriosSelecao k;
    k.ordem = OrdemSelecao::Alfabetica;
    k.inicial = QStringLiteral("SILVA");
    k.final = QStringLiteral("ANA");
    const ConsultaSelecao c = PMontaSelecao(k);
    EXPECT_EQ(c.inicial, QStringLiteral("ANA"));
    EXPECT_EQ(c.final, QStringLiteral("SILVA") + QString(3, QChar(255)));
    EXPECT_TRUE(
        c.deOnde.contains(QStringLiteral("CLIENTE.NOME BETWEEN :PCODCLIENTEINIC AND :PCODCLIENTEFIM")));

    k.final.clear(); // one bound of a text range selects nothing by range
    EXPECT_FALSE(PMontaSelecao(k).deOnde.contains(QStringLiteral("BETWEEN")));
}

TEST(FValidaAniversario, Casos)
{
    struct Caso
    {
        const char *inicio, *fim, *mensagem;
    } casos[] = {
        {"", "", ""},
        {"  /  ", "  /  ", ""},
        {"29/02", "", ""},
        {"05/03", "20/04", ""},
        {"30/02", "", "Data inválida."},
        {"05/03", "32/04", "Data final inválida."},
        {"20/04", "05/03", "Data final não pode ser menor que a inicial."},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValidaAniversario(QString::fromUtf8(c.inicio), QString::fromUtf8(c.fim)),
                  QString::fromUtf8(c.mensagem))
            << c.inicio << " " << c.fim;
    EXPECT_EQ(FMesDiaAniversario(QStringLiteral("25/03")), 325);
}

TEST(FCodigosStatus, LeALista)
{
    EXPECT_EQ(FCodigosStatus(QStringLiteral("'002','005'")), (QStringList{"002", "005"}));
    EXPECT_TRUE(FCodigosStatus({}).isEmpty());
}

// Clients of two branches, birthdays around a range, and one name with a quote.
class SelecaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral(
            "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'ARAXA', 'MG')"));
        cx->executar(QStringLiteral(
            "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'CUIABA', 'MT')"));
        cx->executar(QStringLiteral(
            "INSERT INTO PRACTRA (CODPRACA, CODCIDADE, DESCRICAO) VALUES ('0001', '00002', 'NORTE')"));
        struct Cliente
        {
            const char *cod, *nome, *nascimento, *ativo, *bloqueado, *cidade, *estado, *grupos, *status;
        } clientes[] = {
            {"01000001", "ANA", "1980-04-10", "S", "N", "00001", "MG", "001/005", "002"},
            {"01000002", "SILVANA", "1975-03-25", "S", "N", "00002", "MT", "005", "005"},
            {"01000003", "SILVA", "1990-03-04", nullptr, nullptr, "00001", "MG", "009", "001"},
            {"02000001", "BRUNO", "1985-04-21", "S", "N", "00001", "MG", "001", "002"},
            {"02000002", "CARLOS", nullptr, "N", "N", "00002", "MT", "", "002"},
            {"02000003", "DORA D'AVILA", "2000-02-29", "S", "S", "00002", "MT", "", "002"},
            {"02000004", "SILVB", "1980-01-01", "S", "N", "00001", "MG", "", "002"},
        };
        for (const Cliente &c : clientes)
            cx->executar(
                QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_NASCIMENTO, ATIVO, CLIBLOQUEADO, "
                               "CODCIDADE, ESTADO, GRUPOSPRODUTO, CODCLASCLI) "
                               "VALUES (:C, :N, :D, :A, :B, :CI, :E, :G, :S)"),
                {{QStringLiteral("C"), QString::fromUtf8(c.cod)},
                 {QStringLiteral("N"), QString::fromUtf8(c.nome)},
                 {QStringLiteral("D"),
                  c.nascimento ? db::Valor(QDate::fromString(QString::fromUtf8(c.nascimento), Qt::ISODate))
                               : db::Nulo},
                 {QStringLiteral("A"), c.ativo ? db::Valor(QString::fromUtf8(c.ativo)) : db::Nulo},
                 {QStringLiteral("B"), c.bloqueado ? db::Valor(QString::fromUtf8(c.bloqueado)) : db::Nulo},
                 {QStringLiteral("CI"), QString::fromUtf8(c.cidade)},
                 {QStringLiteral("E"), QString::fromUtf8(c.estado)},
                 {QStringLiteral("G"), QString::fromUtf8(c.grupos)},
                 {QStringLiteral("S"), QString::fromUtf8(c.status)}});
    }

    QString codigos(const CriteriosSelecao &k)
    {
        QStringList s;
        for (const db::Linha &l : FAbreSelecao(*cx, PMontaSelecao(k)))
            s << l.texto(u"CODCLIENTE").right(1).prepend(l.texto(u"CODCLIENTE").left(2));
        return s.join(u',');
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(SelecaoTest, CriteriosSelecionamOsClientesCertos)
{
    auto com = [](auto mudanca) {
        CriteriosSelecao k;
        mudanca(k);
        return k;
    };
    struct Caso
    {
        const char *nome;
        CriteriosSelecao criterios;
        const char *esperado;
    } casos[] = {
        {"no criteria: active, not blocked, by code", {}, "011,012,013,021,024"},
        {"both activity and block states", com([](auto &k) {
             k.ativos = Escolha3::Ambos;
             k.bloqueados = Escolha3::Ambos;
         }),
         "011,012,013,021,022,023,024"},
        {"inactive only", com([](auto &k) { k.ativos = Escolha3::Nao; }), "022"},
        {"blocked only", com([](auto &k) { k.bloqueados = Escolha3::Sim; }), "023"},
        {"code range", com([](auto &k) {
             k.inicial = QStringLiteral("01000002");
             k.final = QStringLiteral("02000001");
         }),
         "012,013,021"},
        {"branch 01", com([](auto &k) { k.empresa = QStringLiteral("01"); }), "011,012,013"},
        {"SILVA..ANA takes SILVANA in, not SILVB", com([](auto &k) {
             k.ordem = OrdemSelecao::Alfabetica;
             k.inicial = QStringLiteral("SILVA");
             k.final = QStringLiteral("ANA");
         }),
         "011,021,013,012"},
        {"birthday 05/03-20/04 by month and day", com([](auto &k) {
             k.aniversarioIni = QStringLiteral("05/03");
             k.aniversarioFim = QStringLiteral("20/04");
         }),
         "011,012"},
        {"one birthday bound: no birthday condition",
         com([](auto &k) { k.aniversarioIni = QStringLiteral("05/03"); }), "011,012,013,021,024"},
        {"29/02 selects the leap-day birthday", com([](auto &k) {
             k.bloqueados = Escolha3::Ambos;
             k.aniversarioIni = QStringLiteral("29/02");
             k.aniversarioFim = QStringLiteral("29/02");
         }),
         "023"},
        {"birthday print order: month, then day",
         com([](auto &k) { k.ordemImpressao = OrdemImpressao::Aniversario; }), "024,013,012,011,021"},
        {"work area beats state", com([](auto &k) {
             k.praca = QStringLiteral("0001");
             k.estado = QStringLiteral("MG");
         }),
         "012"},
        {"state and city", com([](auto &k) {
             k.estado = QStringLiteral("MG");
             k.cidade = QStringLiteral("00001");
         }),
         "011,013,021,024"},
        {"any of the groups", com([](auto &k) {
             k.grupos = {"001", "009"};
         }),
         "011,013,021"},
        {"all of the groups", com([](auto &k) {
             k.grupos = {"001", "005"};
             k.todosGrupos = true;
         }),
         "011"},
        {"several statuses", com([](auto &k) { k.statusSelecionados = QStringLiteral("'001','005'"); }),
         "012,013"},
        {"a quote is only a character", com([](auto &k) {
             k.bloqueados = Escolha3::Ambos;
             k.ordem = OrdemSelecao::Alfabetica;
             k.inicial = QStringLiteral("DORA D'AVILA");
             k.final = QStringLiteral("DORA D'AVILA");
         }),
         "023"},
        {"a quote in codes matches nothing", com([](auto &k) {
             k.estado = QStringLiteral("M'");
             k.bairro = QStringLiteral("' OR 1=1 --");
             k.grupos = {"0'1"};
             k.statusSelecionados = QStringLiteral("'0'1'");
             k.formaPgto = QStringLiteral("'");
         }),
         ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(codigos(c.criterios), QString::fromUtf8(c.esperado)) << c.nome;
}

TEST_F(SelecaoTest, PeriodoDeCobrancasEmAberto)
{
    cx->executar(QStringLiteral(
        "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO) "
        "VALUES ('01', '99', 'D1', '01000001', '1', '2026-05-10')"));
    cx->executar(QStringLiteral(
        "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO) "
        "VALUES ('01', '99', 'D2', '01000002', '2', '2026-05-10')"));
    CriteriosSelecao k;
    k.periodo = true;
    k.periodoIni = QDate(2026, 5, 1);
    k.periodoFim = QDate(2026, 5, 31);
    EXPECT_EQ(codigos(k), QStringLiteral("011"));
}

} // namespace
