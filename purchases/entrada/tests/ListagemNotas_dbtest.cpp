#include "purchases/entrada/ListagemNotas.h"

#include "printing/PrintFast.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::FiltroListagemNotas;
using compras::OrdemListagemNotas;
using compras::TipoListagemNotas;

namespace {

// Branches 01..03, supplier 000012 with two entries of branch 01: 100 (operation 001, two items,
// freight 5.00) and 200 (operation 002, one item, a carrier and manual instalments); entry 300 has no
// issue date.
class ListagemNotas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (
            const char *sql : {
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRO') "
                "MATCHING "
                "(CODEMPRESA)",
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'POSTO NORTE') "
                "MATCHING "
                "(CODEMPRESA)",
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'POSTO SUL') MATCHING "
                "(CODEMPRESA)",
                "UPDATE PARAFAT SET DECIMAISVLRENT = 2, DECIMAISQTDEENT = 2, CONTROLEGRADE = 'N'",
                "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
                "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES ('001', '9', 'S', "
                "'COMPRA')",
                "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES ('002', '9', 'S', "
                "'BONIFICACAO')",
                "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES ('500', '1', 'S', "
                "'VENDA')",
                "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0007', 'TRANSPORTES RAPIDO')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, LUCRO, EMBALAGEM) VALUES ('000001', 'OLEO "
                "MOTOR 1L', 18.00, 30, 'CX 12')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, LUCRO) VALUES ('000002', 'FILTRO AR', 9.50, "
                "20)",
                "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, NUMORD, DT_ENTRADA, "
                "DT_EMISSAO, "
                "TOTALNF, FRETENF, FINALIZADO) VALUES ('01', '000012', '100', '001', 10, '2026-03-15', "
                "'2026-03-14', 38.50, 5.00, 'S')",
                "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, "
                "PRECONF, "
                "DESCPERC, DESCVLR, ALIQIPI) VALUES ('01', '000012', '100', '000001', '0000', 2, 10.00, 0, "
                "0, 0)",
                "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, "
                "PRECONF, "
                "DESCPERC, DESCVLR, ALIQIPI) VALUES ('01', '000012', '100', '000002', '0000', 3, 5.00, 10, "
                "0, 0)",
                "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, NUMORD, DT_ENTRADA, "
                "DT_EMISSAO, "
                "TOTALNF, CODTRANSPT, SITFRETECONHEC, NUMEROCONHEC, FRETECONHEC, VENCPARC01, VENCPARC02, "
                "FINALIZADO) VALUES ('01', '000012', '200', '002', 20, '2026-03-20', '2026-03-20', 100.00, "
                "'0007', '2', '777', 12.00, '2026-04-19', '2026-05-19', 'N')",
                "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, "
                "PRECONF, "
                "DESCPERC, DESCVLR, ALIQIPI) VALUES ('01', '000012', '200', '000001', '0000', 10, 10.00, 0, "
                "0, 0)",
                "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, NUMORD, DT_ENTRADA, TOTALNF) "
                "VALUES ('01', '000012', '300', '001', 30, '2026-03-21', 1.00)",
                "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                "TIPOMOV, DOCUMENTO, QUANTIDADE, PRECOCUSTO) VALUES ('01', '000001', '0000', '2026-03-20', "
                "'F', "
                "'000012', '01', '200', 10, 10.00)",
            })
            cx->executar(S(sql));
    }
    FiltroListagemNotas filtro(TipoListagemNotas tipo = TipoListagemNotas::Sintetico)
    {
        FiltroListagemNotas f;
        f.tipo = tipo;
        compras::FCompletaFiltro(*cx, f);
        return f;
    }
    QStringList numeros(const FiltroListagemNotas &f)
    {
        QStringList l;
        for (const db::Linha &r : compras::FSelecionaNotas(*cx, f))
            l << r.texto(u"NUMERONF").trimmed();
        return l;
    }
    template <class F> QByteArray imprime(F &&corpo)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.QtLines = 200;
        pf.relogio = [] { return QDateTime(QDate(2026, 3, 31), QTime(10, 0)); };
        EXPECT_TRUE(pf.FIniciaImpressao());
        corpo(pf);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }
    const compras::CabecalhoListagem cab{S("POSTO CENTRO"), S("SISTEMA DE GESTAO"), S("01")};

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(ListagemNotas, SelecaoVaziaCobreTudoEEntradasSemDataFicamFora)
{
    const FiltroListagemNotas f = filtro();
    EXPECT_EQ(f.empresa1, S("01"));
    EXPECT_EQ(f.empresa2, S("03"));
    EXPECT_EQ(f.emissaoIni, QDate(1950, 1, 1));
    EXPECT_EQ(f.emissaoFim, QDate(2999, 1, 1));
    EXPECT_EQ(f.entradaIni, QDate(1950, 1, 1));
    EXPECT_EQ(f.entradaFim, QDate(2999, 1, 1));
    // 300 has no issue date.
    EXPECT_EQ(numeros(f), (QStringList{S("100"), S("200")}));
}

TEST_F(ListagemNotas, FiltrosSelecionamPorValoresLigados)
{
    struct Caso
    {
        const char *nome;
        std::function<void(FiltroListagemNotas &)> ajusta;
        QStringList esperadas;
    };
    const std::vector<Caso> casos{
        {"operação 001", [](FiltroListagemNotas &f) { f.operacoes = {S("001-COMPRA")}; }, {S("100")}},
        {"001 e 002",
         [](FiltroListagemNotas &f) {
             f.operacoes = {S("001-COMPRA"), S("002-BONIFICACAO")};
         },
         {S("100"), S("200")}},
        {"não finalizadas", [](FiltroListagemNotas &f) { f.naoFinalizadas = true; }, {S("200")}},
        {"número", [](FiltroListagemNotas &f) { f.numeroNf = S("200"); }, {S("200")}},
        {"emissão",
         [](FiltroListagemNotas &f) { f.emissaoIni = f.emissaoFim = QDate(2026, 3, 14); },
         {S("100")}},
        {"entrada", [](FiltroListagemNotas &f) { f.entradaIni = QDate(2026, 3, 16); }, {S("200")}},
        {"outra filial", [](FiltroListagemNotas &f) { f.empresa1 = S("02"); }, {}},
        {"aspas em cada campo",
         [](FiltroListagemNotas &f) {
             f.empresa1 = f.empresa2 = S("0'");
             f.fornecedor = S("1' OR '1'='1");
             f.numeroNf = S("1' OR '1'='1");
             f.operacoes = {S("0') OR ('1'='1")};
         },
         {}},
    };
    for (const Caso &c : casos) {
        FiltroListagemNotas f = filtro();
        c.ajusta(f);
        EXPECT_EQ(numeros(f), c.esperadas) << c.nome;
    }
    // The ticked operations are two bound values, in the list's order.
    FiltroListagemNotas f = filtro();
    f.operacoes = {S("001-COMPRA"), S("002-BONIFICACAO")};
    const compras::SelecaoListagem s = compras::FMontaSelecaoListagem(f);
    EXPECT_TRUE(s.sql.contains(S("NFENTRC.CODOPER IN (:POPER0, :POPER1)"))) << s.sql.toStdString();
    QStringList oper;
    for (const auto &[nome, valor] : s.parametros)
        if (nome.startsWith(S("POPER")))
            oper << std::get<QString>(valor);
    EXPECT_EQ(oper, (QStringList{S("001"), S("002")}));
    EXPECT_FALSE(s.sql.contains(S("'001'")));
}

TEST_F(ListagemNotas, OrdemDosItensSoNoAnaliticoENaRemarcacao)
{
    using T = TipoListagemNotas;
    using O = OrdemListagemNotas;
    EXPECT_EQ(compras::FOrdemDoTipo(T::Espelho, O::PrecoVenda), O::NumeroNF);
    EXPECT_EQ(compras::FOrdemDoTipo(T::Sintetico, O::Quantidade), O::NumeroNF);
    EXPECT_EQ(compras::FOrdemDoTipo(T::Analitico, O::PrecoVenda), O::PrecoVenda);
    EXPECT_EQ(compras::FOrdemDoTipo(T::Remarcacao, O::TotalItem), O::TotalItem);
    EXPECT_EQ(compras::FOrdemDoTipo(T::Espelho, O::DataEmissao), O::DataEmissao);
    // By supplier's name the entries keep their numbers' order within the supplier.
    FiltroListagemNotas f = filtro();
    f.ordem = O::NomeFornecedor;
    EXPECT_EQ(numeros(f), (QStringList{S("100"), S("200")}));
}

TEST_F(ListagemNotas, CodigosDosFiltros)
{
    FiltroListagemNotas f;
    f.fornecedor = S("12");
    EXPECT_TRUE(compras::CodFornecExit2(*cx, f).aceita());
    EXPECT_EQ(f.fornecedor, S("000012"));
    f.fornecedor = S("99");
    shell::Recusa r = compras::CodFornecExit2(*cx, f);
    EXPECT_EQ(r.texto, S("Fornecedor não cadastrado!"));
    EXPECT_EQ(r.campo, S("CodFornec"));
    EXPECT_TRUE(f.fornecedor.isEmpty());

    f.empresa1 = S("2");
    EXPECT_TRUE(compras::CodEmpresa1Exit1(*cx, f).aceita());
    EXPECT_EQ(f.empresa1, S("02"));
    f.empresa2 = S("1");
    r = compras::CodEmpresa2Exit2(*cx, f);
    EXPECT_EQ(r.texto, S("A 2ª empresa ou filial não pode ser inferior a primeira!"));
    EXPECT_TRUE(f.empresa2.isEmpty());
    f.empresa2 = S("09");
    EXPECT_EQ(compras::CodEmpresa2Exit2(*cx, f).texto, S("Empresa não cadastrada!"));
    f.empresa2 = S("03");
    EXPECT_TRUE(compras::CodEmpresa2Exit2(*cx, f).aceita());
    f.empresa1 = S("04");
    EXPECT_EQ(compras::CodEmpresa1Exit1(*cx, f).texto, S("Empresa não cadastrada!"));
}

TEST_F(ListagemNotas, LarguraDasColunasDoSintetico)
{
    shell::ColunasRelatorio c;
    const auto coluna = [](const char *campo, const char *titulo, const char *tamanho) {
        return QStringList{S("NFENTRC"), S(campo), S("0"), S("80"),   S("N"),    {},
                           S("N"),       S("0"),   {},     S(titulo), S(tamanho)};
    };
    c.atributos = {coluna("NUMERONF", "Nota", "10"), coluna("CODFORNEC", "Fornecedor", "10"),
                   coluna("PARCELA1", "Parc", "20")};
    std::vector<int> inicios;
    const QString h = compras::FCabecalhoSintetico(c, inicios);
    ASSERT_EQ(inicios.size(), 3u);
    EXPECT_EQ(inicios[1] - inicios[0], 13);
    EXPECT_EQ(inicios[2] - inicios[1], 12);
    EXPECT_TRUE(h.mid(inicios[2]).startsWith(S("Parc/Vencimento")));
}

TEST_F(ListagemNotas, ColunasConhecidasDoSintetico)
{
    struct Caso
    {
        const char *tabela, *campo;
        bool conhecida;
    };
    for (const Caso &c : std::initializer_list<Caso>{{"NFENTRC", "TOTALNF", true},
                                                     {"FORNECE", "NOME", true},
                                                     {"TRANSPT", "NOME", true},
                                                     {"TRANSPT", "CNPJ", false},
                                                     {"CONDPAG", "DESCRICAO", true},
                                                     {"", "PARCELA12", true},
                                                     {"", "PARCELA13", false},
                                                     {"CADUSUA", "SENHAHASH", false},
                                                     {"RDB$DATABASE", "X", false}})
        EXPECT_EQ(compras::FColunaSinteticaConhecida(S(c.tabela), S(c.campo)), c.conhecida)
            << c.tabela << "." << c.campo;
}

TEST_F(ListagemNotas, Analitico)
{
    const FiltroListagemNotas f = filtro(TipoListagemNotas::Analitico);
    const db::Resultado notas = compras::FSelecionaNotas(*cx, f);
    int passos = 0;
    const QByteArray t = imprime([&](impressao::TPrintFast &pf) {
        compras::PRelAnalitico(pf, *cx, f, cab, notas, [&] { ++passos; });
    });
    EXPECT_EQ(passos, 2);
    comparaComDados(S("listagem_analitico.txt"), t);
    EXPECT_TRUE(t.contains("TOTAL FRETE.:"));
    EXPECT_EQ(t.count("TOTAL NF.:"), 1) << "the second entry has no charges";
}

TEST_F(ListagemNotas, EspelhoNF)
{
    cx->executar(S("UPDATE NFENTRC SET CODPRAZO = NULL"));
    const FiltroListagemNotas f = filtro(TipoListagemNotas::Espelho);
    const db::Resultado notas = compras::FSelecionaNotas(*cx, f);
    const QByteArray t =
        imprime([&](impressao::TPrintFast &pf) { compras::PRelEspelhoNF(pf, *cx, f, cab, notas); });
    comparaComDados(S("listagem_espelho.txt"), t);
    EXPECT_EQ(t.count("Transp....: "), 1) << "only the entry with a carrier";
    EXPECT_TRUE(t.contains("Sit. Tribut: Isento"));
    EXPECT_TRUE(t.contains("Prazo.....: Parcelas Manuais: 30/60 dias."));
}

TEST_F(ListagemNotas, RemarcacaoDePrecos)
{
    const FiltroListagemNotas f = filtro(TipoListagemNotas::Remarcacao);
    const db::Resultado notas = compras::FSelecionaNotas(*cx, f);
    const QByteArray t =
        imprime([&](impressao::TPrintFast &pf) { compras::PRelRemarcacaoPrecos(pf, *cx, f, cab, notas); });
    comparaComDados(S("listagem_remarcacao.txt"), t);
    // 200's oil: cost 10.00 and 30 % → 13,00; its earlier entry 100 cost 10,00.
    const QString linha = QString::fromUtf8(t).split(QLatin1Char('\n')).filter(S("    13,00")).value(0);
    EXPECT_FALSE(linha.isEmpty());
    EXPECT_TRUE(linha.trimmed().endsWith(S("10,00"))) << linha.toStdString();
}

TEST_F(ListagemNotas, CustoAnteriorComIpi)
{
    cx->executar(S("UPDATE NFENTRI SET PRECONF = 100 WHERE NUMERONF = '100' AND CODPROD = '000001'"));
    EXPECT_EQ(compras::FCustoAnterior(*cx, S("01"), S("000001"), 20), Decimal(100));
    EXPECT_EQ(compras::FCustoAnterior(*cx, S("01"), S("000001"), 10), Decimal(0)) << "no earlier entry";
    cx->executar(S("UPDATE PARACAD SET DADOSESTATISTICOSIPINFENT = 'S'"));
    struct Caso
    {
        const char *aliq, *valorIpi;
        int esperado;
    };
    for (const Caso &c : {Caso{"10", "0", 110}, Caso{"0", "4.00", 104}}) {
        cx->executar(S("UPDATE NFENTRI SET ALIQIPI = %1 WHERE NUMERONF = '100'").arg(S(c.aliq)));
        cx->executar(S("UPDATE PRODUTO SET VALORIPI = %1 WHERE CODPROD = '000001'").arg(S(c.valorIpi)));
        EXPECT_EQ(compras::FCustoAnterior(*cx, S("01"), S("000001"), 20), Decimal(c.esperado)) << c.aliq;
    }
}

TEST_F(ListagemNotas, SinteticoComParcelaETotais)
{
    cx->executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PRAZO2) VALUES ('030', '30/60', '30', '0')"));
    cx->executar(S("UPDATE NFENTRC SET CODPRAZO = '030' WHERE NUMERONF = '100'"));
    cx->executar(S(
        "INSERT INTO DOCUPAG (CODEMPRESA, CODFORNEC, CODDOCTO, TIPODOCTO, VALORDOCTO, DT_VENCIMENTO) VALUES "
        "('01', '000012', '100-A', 'NF', 38.50, '2026-04-13')"));
    shell::ColunasRelatorio c;
    const auto coluna = [](const char *tabela, const char *campo, const char *titulo, const char *tamanho,
                           const char *total, const char *mascara) {
        return QStringList{S(tabela), S(campo), S("0"),     S("80"),   S("N"),    {},
                           S(total),  S("0"),   S(mascara), S(titulo), S(tamanho)};
    };
    c.atributos = {coluna("NFENTRC", "NUMERONF", "Nota", "10", "N", ""),
                   coluna("FORNECE", "NOME", "Fornecedor", "25", "N", ""),
                   coluna("", "PARCELA1", "Parcela 1", "22", "N", ""),
                   coluna("NFENTRC", "TOTALNF", "Total", "12", "S", "###,##0.00"),
                   coluna("NFENTRC", "INEXISTENTE", "Outro", "5", "N", "")};
    const FiltroListagemNotas f = filtro();
    const db::Resultado notas = compras::FSelecionaNotas(*cx, f);
    std::vector<shell::Aviso> avisos;
    const QByteArray t = imprime(
        [&](impressao::TPrintFast &pf) { compras::PRelSintetico(pf, *cx, f, cab, notas, c, avisos); });
    comparaComDados(S("listagem_sintetico.txt"), t);
    EXPECT_TRUE(t.contains("Relatório de NF de Entrada (Sintético)"));
    EXPECT_TRUE(t.contains("38,50 13/04/2026"));
    ASSERT_EQ(avisos.size(), 2u) << "once per printed entry";
    EXPECT_EQ(avisos[0].texto, compras::FMensagemCampoInvalido(S("INEXISTENTE")));
}
