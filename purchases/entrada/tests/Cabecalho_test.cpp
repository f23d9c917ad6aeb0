#include "purchases/entrada/Cabecalho.h"

#include "purchases/entrada/MensagensCompras.h"
#include "shell/texto/Validacao.h"

#include <gtest/gtest.h>

#include <functional>

using compras::EntradaProdutos;
using compras::OperacaoEntrada;
using compras::PaginaEntrada;
using compras::ParametrosEntradaProdutos;
using shell::ModoTela;

namespace {

const QDate kHoje(2026, 3, 15);

OperacaoEntrada operacao(const QString &cod, const QString &geraLivros, const QString &geraPagar)
{
    OperacaoEntrada o;
    o.colunas.insert(QStringLiteral("CODOPER"), cod);
    o.colunas.insert(QStringLiteral("GERALIVROS"), geraLivros);
    o.colunas.insert(QStringLiteral("GERAPAGAR"), geraPagar);
    return o;
}

EntradaProdutos entradaIncluindo()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.DataMovAtual = QStringLiteral("15/03/2026");
    s.AnoBase = 50;
    ParametrosEntradaProdutos p;
    p.operacoes = {operacao(QStringLiteral("901"), QStringLiteral("1"), QStringLiteral("S")),
                   operacao(QStringLiteral("904"), QStringLiteral("2"), QStringLiteral("N"))};
    p.periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    p.permitirDtEntDiferenteDtMov = true;
    EntradaProdutos e(s, p, QStringLiteral("3"));
    e.PHabilitaOpcao();
    e.modoCab = ModoTela::Inclusao;
    e.PCamposEnabled(compras::ParteCampos::Cabecalho);
    e.defineTexto(QStringLiteral("CodOper"), QStringLiteral("901"));
    return e;
}

QString msg(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(CabecalhoEntrada, NumeroEmBrancoRecusadoSoQuandoHabilitado)
{
    EntradaProdutos e = entradaIncluindo();
    e.pagina = PaginaEntrada::Itens;
    e.defineTexto(QStringLiteral("NumeroNf"), QStringLiteral("   "));
    shell::Recusa r = compras::NumeroNfExit2(e);
    EXPECT_EQ(r.texto, msg(compras::kMsgNumeroNfEmBranco));
    EXPECT_EQ(r.campo, QStringLiteral("NumeroNf"));
    EXPECT_EQ(e.pagina, PaginaEntrada::Cabecalho);
    e.campo(QStringLiteral("NumeroNf")).habilitado = false;
    EXPECT_TRUE(compras::NumeroNfExit2(e).aceita());
}

TEST(CabecalhoEntrada, PercentualDeDesconto)
{
    struct Caso
    {
        const char *texto;
        const char *mensagem; // nullptr: accepted
    };
    const Caso casos[] = {
        {"0", nullptr},
        {"99,99", nullptr},
        {"100", compras::kMsgDescPercMaior100},
        {"-1", "Valor inválido. Não é permitido valor negativo para o campo Percentual de desconto."}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("DescPerc"), QString::fromUtf8(c.texto));
        const shell::Recusa r = compras::DescPercExit2(e);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.texto;
        if (c.mensagem) {
            EXPECT_TRUE(r.limpaCampo) << c.texto;
        }
    }
}

TEST(CabecalhoEntrada, TipoDeFreteEVencimento)
{
    struct Caso
    {
        const char *tipo;
        bool aceito, vencimentoHabilitado;
    };
    const Caso casos[] = {{"", true, false}, {"C", true, false}, {"F", true, true}, {"X", false, false}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("VencFreteConh"), QStringLiteral("20/03/2026"));
        e.campo(QStringLiteral("CifFob")).habilitado = true;
        e.defineTexto(QStringLiteral("CifFob"), QString::fromLatin1(c.tipo));
        const shell::Recusa r = compras::CifFobExit2(e);
        EXPECT_EQ(r.aceita(), c.aceito) << c.tipo;
        if (!c.aceito) {
            EXPECT_EQ(r.texto, msg(compras::kMsgCodigoInvalido));
        }
        const compras::CampoEntrada &venc = e.campo(QStringLiteral("VencFreteConh"));
        EXPECT_EQ(venc.habilitado, c.vencimentoHabilitado) << c.tipo;
        EXPECT_EQ(venc.texto.isEmpty(), !c.vencimentoHabilitado) << c.tipo;
    }
}

TEST(CabecalhoEntrada, VencimentoDoFrete)
{
    struct Caso
    {
        const char *vencimento;
        bool permiteBranco;
        const char *mensagem;
    };
    const Caso casos[] = {{"", true, nullptr},
                          {"", false, compras::kMsgVencFreteEmBranco},
                          {"31/02/2026", false, compras::kMsgVencFreteInvalido},
                          {"09/03/2026", false, compras::kMsgVencFreteMenorEmissao},
                          {"10/03/2026", false, nullptr},
                          {"20/3", false, nullptr}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("10/03/2026"));
        e.defineTexto(QStringLiteral("CifFob"), QStringLiteral("F"));
        e.campo(QStringLiteral("VencFreteConh")).habilitado = true;
        e.defineTexto(QStringLiteral("VencFreteConh"), QString::fromLatin1(c.vencimento));
        const shell::Recusa r = compras::VencFreteConhExit2(e, c.permiteBranco, kHoje);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.vencimento;
    }
    EntradaProdutos e = entradaIncluindo();
    e.campo(QStringLiteral("VencFreteConh")).habilitado = true;
    e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("10/03/2026"));
    e.defineTexto(QStringLiteral("CifFob"), QStringLiteral("F"));
    e.defineTexto(QStringLiteral("VencFreteConh"), QStringLiteral("20/3"));
    ASSERT_TRUE(compras::VencFreteConhExit2(e, false, kHoje).aceita());
    EXPECT_EQ(e.texto(QStringLiteral("VencFreteConh")), QStringLiteral("20/03/2026"));
}

// With a blank payment term the plan must match the total within 0.02, with or without the charges
// outside the invoice; only the check run by "&Ok" compares them.
TEST(CabecalhoEntrada, TotalDaNotaEParcelas)
{
    struct Caso
    {
        const char *parcela;
        const char *encForaNf;
        bool peloOk, aceito;
    };
    const Caso casos[] = {{"99,98", "0", true, true},   {"100,02", "0", true, true},
                          {"99,97", "0", true, false},  {"100,03", "0", true, false},
                          {"99,97", "0", false, true},  {"110,00", "10", true, true},
                          {"105,00", "10", true, false}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("100,00"));
        e.defineTexto(QStringLiteral("EncForaNf"), QString::fromLatin1(c.encForaNf));
        e.parcelas[0] = {QStringLiteral("15/04/2026"),
                         Decimal::doTexto(QString::fromLatin1(c.parcela).replace(',', '.')),
                         {}};
        const shell::Recusa r = compras::TotalNfExit2(e, {}, c.peloOk);
        EXPECT_EQ(r.aceita(), c.aceito) << c.parcela << " " << c.encForaNf;
        if (!c.aceito) {
            EXPECT_EQ(r.texto, msg(compras::kMsgParcelasDiferemTotal));
            EXPECT_EQ(r.campo, QStringLiteral("CodPrazo"));
        }
    }
    EntradaProdutos e = entradaIncluindo();
    e.defineTexto(QStringLiteral("CodPrazo"), QStringLiteral("001"));
    e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("100,00"));
    EXPECT_TRUE(compras::TotalNfExit2(e, {}, true).aceita()) << "the term makes the plan";
    e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("0"));
    EXPECT_EQ(compras::TotalNfExit2(e, {}, true).texto, msg(compras::kMsgValorNotaZero));
    e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("-5"));
    EXPECT_EQ(compras::TotalNfExit2(e, {}, true).texto,
              QStringLiteral("Valor inválido. Não é permitido valor negativo para o campo Total NF."));
    e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("50,004"));
    EXPECT_TRUE(compras::TotalNfExit2(e, {false, Decimal::doTexto(u"50.00")}, true).aceita());
    e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("50,01"));
    EXPECT_EQ(compras::TotalNfExit2(e, {false, Decimal::doTexto(u"50.00")}, true).texto,
              msg(compras::kMsgValorNotaMaiorOrigem));
}

// The fiscal-book period's bounds are inside it; an operation without books is not held to it.
TEST(CabecalhoEntrada, DataDeEntradaNoPeriodoFiscal)
{
    struct Caso
    {
        const char *oper, *entrada;
        bool aceito;
    };
    const Caso casos[] = {{"901", "01/03/2026", true},
                          {"901", "31/03/2026", true},
                          {"901", "28/02/2026", false},
                          {"901", "01/04/2026", false},
                          {"904", "01/04/2026", true}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("CodOper"), QString::fromLatin1(c.oper));
        e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("01/02/2026"));
        e.defineTexto(QStringLiteral("Dt_Entrada"), QString::fromLatin1(c.entrada));
        const shell::Recusa r = compras::Dt_EntradaExit2(e, kHoje);
        EXPECT_EQ(r.aceita(), c.aceito) << c.oper << " " << c.entrada;
        if (!c.aceito) {
            EXPECT_EQ(r.texto,
                      msg(compras::kMsgEntradaForaPeriodoFiscal) + QStringLiteral("01/03/2026 a 31/03/2026"));
        }
    }
}

TEST(CabecalhoEntrada, DatasDeEmissaoEEntrada)
{
    EntradaProdutos e = entradaIncluindo();
    e.defineTexto(QStringLiteral("Dt_Entrada"), QStringLiteral("10/03/2026"));
    e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("5/3"));
    ASSERT_TRUE(compras::Dt_EmissaoExit2(e, kHoje).aceita());
    EXPECT_EQ(e.texto(QStringLiteral("Dt_Emissao")), QStringLiteral("05/03/2026"));

    e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("11/03/2026"));
    shell::Recusa r = compras::Dt_EmissaoExit2(e, kHoje);
    EXPECT_TRUE(r.recusada()) << "issued after the entry";
    EXPECT_EQ(r.campo, QStringLiteral("Dt_Emissao"));
    r = compras::Dt_EntradaExit2(e, kHoje);
    EXPECT_TRUE(r.recusada()) << "entered before the issue";
    EXPECT_EQ(r.campo, QStringLiteral("Dt_Entrada"));

    e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("05/03/2026"));
    e.parcelas[0].vencimento = QStringLiteral("04/03/2026");
    EXPECT_EQ(compras::Dt_EmissaoExit2(e, kHoje).texto, msg(compras::kMsgPrimeiraParcelaMenorEmissao));
    e.defineTexto(QStringLiteral("CodPrazo"), QStringLiteral("001"));
    EXPECT_TRUE(compras::Dt_EmissaoExit2(e, kHoje).aceita()) << "the term replaces the plan";

    e.defineTexto(QStringLiteral("Dt_Emissao"), shell::DataEmBranco.toString());
    EXPECT_TRUE(compras::Dt_EmissaoExit2(e, kHoje).recusada());
}

TEST(CabecalhoEntrada, CfopPeloEstadoDoFornecedor)
{
    struct Caso
    {
        const char *cfop, *cfop2, *ufFornecedor;
        const char *mensagem;
    };
    const Caso casos[] = {{"1102/    ", "    /    ", "SP", nullptr},
                          {"2102/    ", "    /    ", "SP", compras::kMsgCfopDentroEstado},
                          {"1102/1403", "    /2102", "SP", compras::kMsgCfopDentroEstado},
                          {"2102/3102", "    /    ", "RJ", nullptr},
                          {"1102/    ", "    /    ", "RJ", compras::kMsgCfopForaEstado},
                          {"9999/8000", "    /    ", "RJ", nullptr},
                          {"    /    ", "    /    ", "RJ", nullptr},
                          // the form's text without the mask's blanks
                          {"1102/", "/", "SP", nullptr},
                          {"1102", "", "SP", nullptr},
                          {"/1403", "/", "SP", nullptr},
                          {"1102/", "/2102", "SP", compras::kMsgCfopDentroEstado},
                          {"2102/", "/", "RJ", nullptr},
                          {"/", "1102/", "RJ", compras::kMsgCfopForaEstado}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("CCFOP"), QString::fromLatin1(c.cfop));
        e.defineTexto(QStringLiteral("CCFOP2"), QString::fromLatin1(c.cfop2));
        const shell::Recusa r =
            compras::FValidaCFOPPorEstado(e, QString::fromLatin1(c.ufFornecedor), QStringLiteral("SP"));
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.cfop << " " << c.cfop2;
    }
}

TEST(CabecalhoEntrada, AliquotaDoConhecimento)
{
    struct Caso
    {
        const char *aliquota;
        const char *mensagem;
        const char *icm;
    };
    const Caso casos[] = {
        {"100", nullptr, "123,45"},
        {"12", nullptr, "14,81"},
        {"100,01", compras::kMsgAliqIcmConhecMaior100, ""},
        {"-1", "Valor inválido. Não é permitido valor negativo para o campo Alíquota ICMS Conhecimento.",
         ""}};
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        e.campo(QStringLiteral("AliqIcmConhec")).habilitado = true;
        e.defineTexto(QStringLiteral("BaseIcmConhec"), QStringLiteral("123,45"));
        e.defineTexto(QStringLiteral("AliqIcmConhec"), QString::fromUtf8(c.aliquota));
        e.defineTexto(QStringLiteral("IcmConhec"), QString());
        const shell::Recusa r = compras::FValidaAliqIcmConhec(e);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.aliquota;
        EXPECT_EQ(e.texto(QStringLiteral("IcmConhec")), QString::fromLatin1(c.icm)) << c.aliquota;
    }
}

TEST(CabecalhoEntrada, HistoricoECentroDeCusto)
{
    EXPECT_EQ(compras::FTextoHistoricoPagar(QStringLiteral(" 123 "), QStringLiteral("05/03/2026"),
                                            QStringLiteral("DISTRIBUIDORA SUL")),
              QStringLiteral("REF. NF \"123\" EMITIDA EM 05/03/2026 - DISTRIBUIDORA SUL"));
    EXPECT_EQ(compras::FCentroCustoPreenchido(QStringLiteral("123")), QStringLiteral("0000123"));
    EXPECT_EQ(compras::FCentroCustoPreenchido(QStringLiteral("ADM")), QStringLiteral("ADM"));
    EXPECT_EQ(compras::FCentroCustoPreenchido(QString()), QString());
}

TEST(CabecalhoEntrada, ValoresDoFrete)
{
    struct Caso
    {
        const char *campo, *valor;
        QString mensagem;
    };
    const Caso casos[] = {
        {"FreteNf", "100,00", {}},
        {"FreteNf", "100,01", msg(compras::kMsgFreteMaiorTotal)},
        {"BaseIcmFreteNf", "10,01", msg(compras::kMsgBaseFreteMaiorFrete)},
        {"AliqIcmFreteNf", "100", {}},
        {"AliqIcmFreteNf", "100,01", msg(compras::kMsgAliqIcmFreteMaior100)},
        {"AliqIcmsEncargos", "100,01", msg(compras::kMsgAliqIcmEncargoMaior100)},
        {"BaseIcmConhec", "5,01", msg(compras::kMsgBaseConhecMaiorFrete)},
        {"ISS", "-0,01",
         QStringLiteral("Valor inválido. Não é permitido valor negativo para o campo Total ISS.")},
    };
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        for (const char *n : {"BaseIcmConhec", "FreteConhec"})
            e.campo(QString::fromLatin1(n)).habilitado = true;
        e.defineTexto(QStringLiteral("TotalNf"), QStringLiteral("100,00"));
        e.defineTexto(QStringLiteral("FreteNf"), QStringLiteral("10,00"));
        e.defineTexto(QStringLiteral("BaseIcmFreteNf"), QStringLiteral("10,00"));
        e.defineTexto(QStringLiteral("FreteConhec"), QStringLiteral("5,00"));
        e.defineTexto(QStringLiteral("BaseIcmConhec"), QStringLiteral("5,00"));
        if (QLatin1String(c.campo) == QLatin1String("FreteNf"))
            e.defineTexto(QStringLiteral("BaseIcmFreteNf"), QStringLiteral("0"));
        e.defineTexto(QString::fromLatin1(c.campo), QString::fromUtf8(c.valor));
        const shell::Recusa r = compras::FValidaValoresFrete(e);
        EXPECT_EQ(r.texto, c.mensagem) << c.campo << " " << c.valor;
        if (r.recusada()) {
            EXPECT_EQ(r.campo, QString::fromLatin1(c.campo));
        }
    }
}

TEST(CabecalhoEntrada, PlacaEDataDoConhecimento)
{
    struct Caso
    {
        const char *placa;
        bool obrigatoria;
        const char *mensagem;
    };
    const Caso placas[] = {{"ABC1234", true, nullptr},
                           {"AB1234_", false, compras::kMsgPlacaInvalida},
                           {"", false, nullptr},
                           {"___", true, compras::kMsgPlacaObrigatoria}};
    for (const Caso &c : placas) {
        EntradaProdutos e = entradaIncluindo();
        e.defineTexto(QStringLiteral("PlacaVeiculo"), QString::fromLatin1(c.placa));
        EXPECT_EQ(compras::PlacaVeiculoExit2(e, c.obrigatoria).texto,
                  c.mensagem ? msg(c.mensagem) : QString())
            << c.placa;
    }

    struct CasoData
    {
        const char *data, *numero;
        const char *mensagem;
    };
    const CasoData datas[] = {{"", "", nullptr},
                              {"", "77", compras::kMsgDtConhecEmBranco},
                              {"32/03/2026", "77", compras::kMsgDtConhecInvalida},
                              {"09/03/2026", "77", compras::kMsgDtConhecMenorEmissao},
                              {"10/03/2026", "77", nullptr}};
    for (const CasoData &c : datas) {
        EntradaProdutos e = entradaIncluindo();
        e.campo(QStringLiteral("Dt_ConhecFrete")).habilitado = true;
        e.defineTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("10/03/2026"));
        e.defineTexto(QStringLiteral("NumeroConhec"), QString::fromLatin1(c.numero));
        e.defineTexto(QStringLiteral("Dt_ConhecFrete"), QString::fromLatin1(c.data));
        EXPECT_EQ(compras::Dt_ConhecFreteExit2(e, kHoje).texto, c.mensagem ? msg(c.mensagem) : QString())
            << c.data << " " << c.numero;
    }
}

// What the header asks of its freight bill; a blank freight type is saved as "C".
TEST(CabecalhoEntrada, ConhecimentoNoCabecalho)
{
    struct Caso
    {
        const char *nome;
        std::function<void(EntradaProdutos &)> ajusta;
        bool vencimentoEmBranco;
        const char *mensagem;
    };
    const auto texto = [](const char *campo, const char *valor) {
        return [=](EntradaProdutos &e) {
            e.defineTexto(QString::fromLatin1(campo), QString::fromLatin1(valor));
        };
    };
    const Caso casos[] = {
        {"blank type", [](EntradaProdutos &) {}, false, nullptr},
        {"bill without carrier", texto("NumeroConhec", "77"), false, compras::kMsgConhecSemTransportadora},
        {"bill without date",
         [](EntradaProdutos &e) {
             e.defineTexto(QStringLiteral("NumeroConhec"), QStringLiteral("77"));
             e.defineTexto(QStringLiteral("CodTranspt"), QStringLiteral("0001"));
         },
         false, compras::kMsgConhecSemData},
        {"FOB without freight", texto("CifFob", "F"), false, compras::kMsgFreteFobZero},
        {"FOB without due date",
         [](EntradaProdutos &e) {
             e.defineTexto(QStringLiteral("CifFob"), QStringLiteral("F"));
             e.defineTexto(QStringLiteral("FreteConhec"), QStringLiteral("5"));
             e.defineTexto(QStringLiteral("CodTranspt"), QStringLiteral("0001"));
             e.campo(QStringLiteral("VencFreteConh")).habilitado = true;
         },
         false, compras::kMsgVencFreteParaGravar},
        {"FOB due date may be blank",
         [](EntradaProdutos &e) {
             e.defineTexto(QStringLiteral("CifFob"), QStringLiteral("F"));
             e.defineTexto(QStringLiteral("FreteConhec"), QStringLiteral("5"));
             e.defineTexto(QStringLiteral("CodTranspt"), QStringLiteral("0001"));
             e.campo(QStringLiteral("VencFreteConh")).habilitado = true;
         },
         true, nullptr},
        {"books need the carrier", texto("FreteConhec", "5"), false, compras::kMsgLivrosSemTransportadora},
    };
    for (const Caso &c : casos) {
        EntradaProdutos e = entradaIncluindo();
        c.ajusta(e);
        const shell::Recusa r = compras::FValidaConhecimento(e, c.vencimentoEmBranco);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.nome;
        if (!c.mensagem && e.texto(QStringLiteral("CifFob")) != QLatin1String("F")) {
            EXPECT_EQ(e.texto(QStringLiteral("CifFob")), QStringLiteral("C")) << c.nome;
        }
    }
}
