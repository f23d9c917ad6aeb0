#include "products/VerificacoesProduto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace produtos;
using shell::TipoMensagem;

TEST(TextosProduto, DescricoesLimpas)
{
    EXPECT_EQ(S("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€").size(), 55);
    const struct
    {
        const char *texto, *limpo;
        bool aviso;
    } casos[] = {
        {"AÇÚCAR & CIA", "ACUCAR CIA", true},     {"  CAFÉ   PRETO ", "CAFE PRETO", true},
        {"  CAFE   PRETO ", "CAFE PRETO", false}, // only blanks: no warning
        {"€URO ½ KG", "CURO KG", true},           {"PEÇA; 10º", "PECA 10", true},
        {"OLEO 20W50", "OLEO 20W50", false},      {"", "", false},
    };
    for (const auto &c : casos) {
        std::array<QString, 3> d{S(c.texto), S("ÁGUA"), S("")};
        const auto aviso = PLimpaDescricao(d, 0, false);
        EXPECT_EQ(d[0], S(c.limpo)) << c.texto;
        EXPECT_EQ(aviso.has_value(), c.aviso) << c.texto;
        EXPECT_EQ(d[1], S("ÁGUA")) << "the other descriptions stay without \"todas\"";
    }
    std::array<QString, 3> d{S("AÇÚCAR & CIA"), S("ÁGUA  MINERAL"), S("PÃO")};
    const auto aviso = PLimpaDescricao(d, 0, true);
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->tipo, TipoMensagem::Aviso);
    EXPECT_TRUE(aviso->texto.startsWith(
        S("Não é permitido utilizar nenhum dos caracteres abaixo na descrição do produto:\r&;ØøÐÞþ")));
    EXPECT_TRUE(
        aviso->texto.endsWith(S("ÙÚÛÜÇÝŸÑ€\r\rSe na descrição do produto houver algum dos caracteres citados "
                                "acima, os mesmos serão removidos antes da gravação dos dados.")));
    EXPECT_EQ(d[1], S("AGUA MINERAL"));
    EXPECT_EQ(d[2], S("PAO"));
    // Nothing removed from the first: the others are left alone even with "todas".
    std::array<QString, 3> e{S("OLEO"), S("ÁGUA"), S("")};
    EXPECT_FALSE(PLimpaDescricao(e, 0, true));
    EXPECT_EQ(e[1], S("ÁGUA"));
}

TEST(CamposProduto, UnidadesEMultiplicaDivide)
{
    const struct
    {
        const char *unidade, *mensagem, *fica;
        bool alerta;
    } casos[] = {
        {"U", "Unidade de entrada não pode ter menos de 2 caracteres.", "U", true},
        {"  ", "Unidade de entrada não pode ficar em branco.", "", false},
        {" U  N ", "", "U N", false},
        {"UN", "", "UN", false},
    };
    for (const auto &c : casos) {
        QString u = S(c.unidade);
        const auto r = UnidadeEntExit2(u);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.unidade;
        EXPECT_EQ(u, S(c.fica));
        EXPECT_EQ(r.titulo, c.alerta ? S("Alerta") : QString());
        if (c.alerta) {
            EXPECT_EQ(r.tipo, TipoMensagem::Informacao);
        }
    }
    QString s = QStringLiteral("K");
    EXPECT_EQ(UnidadeSaidaExit2(s).texto, S("Unidade de saída não pode ter menos de 2 caracteres."));
    s.clear();
    EXPECT_EQ(UnidadeSaidaExit2(s).texto, S("Unidade de saida não pode ficar em branco."));

    const struct
    {
        const char *ent, *sai, *md, *mensagem;
    } md[] = {
        {"UN", "UN", "", ""},
        {"UN", "UN", "X", ""},
        {"CX", "UN", "m", ""},
        {"CX", "UN", "D", ""},
        {"CX", "UN", "X",
         "Digite M -> Multiplica pelo fator de conversão ou ,\rD -> Divide pelo fator de conversão."},
        {"CX", "UN", " ", "Campo multiplica/divide não pode ficar em branco."},
    };
    for (const auto &c : md) {
        QString m = S(c.md);
        EXPECT_EQ(MultDivideExit2(S(c.ent), S(c.sai), m).texto, S(c.mensagem)) << c.ent << c.sai << c.md;
    }
    EXPECT_FALSE(FValidaFatorConversao(true, D("0.000001")).aceita());
    EXPECT_FALSE(FValidaFatorConversao(true, std::nullopt).aceita());
    EXPECT_TRUE(FValidaFatorConversao(true, D("0.5")).aceita());
    EXPECT_TRUE(FValidaFatorConversao(false, std::nullopt).aceita());
}

TEST(CamposProduto, PrecosDeVenda)
{
    const struct
    {
        const char *modo; // PARAFAT.PRECOPRODUTOn
        bool ecommerce, aceitaZero;
        int n;
        const char *preco, *preco2, *mensagem, *aviso; // preco2: tier 3's or 4's own price for those tiers
    } casos[] = {
        {"1", false, false, 1, "0", "0", "", "Atenção: Preço de venda é zero."},
        {"0", false, false, 1, "0", "0", "Preço de venda não pode ser zero.", ""},
        {"0", false, true, 1, "0", "0", "", ""},
        {"", false, false, 1, "0", "0", "", ""},
        {"0", false, false, 1, "2.50", "0", "", ""},
        {"0", false, false, 2, "0", "0", "Preço de venda 2 não pode ser zero.", ""},
        {"1", false, false, 2, "1", "0", "", "Atenção: Preço de venda 2 é zero."},
        {"", true, false, 1, "0", "5", "\"Preço Por\" não pode ser zero.", ""},
        {"", true, false, 1, "6", "5", "Preço 1 não pode ser superior ao preço 2.", ""},
        {"", true, false, 1, "5", "5", "", ""},
        {"", true, false, 1, "6", "0", "", ""},
        {"", true, false, 2, "6", "0", "\"Preço Cheio\" não pode ser zero.", ""},
        {"1", false, false, 3, "1", "0", "", "Atenção: Preço de venda 3 é zero."},
        {"0", false, false, 4, "1", "0", "Preço de venda 4 não pode ser zero.", ""},
        {"0", false, true, 4, "1", "0", "", ""},
    };
    for (const auto &c : casos) {
        ParametrosProduto p;
        p.usaECommerce = c.ecommerce;
        p.precoProduto.fill(QString::fromLatin1(c.modo));
        std::array<Decimal, 4> precos{D(c.preco), D(c.preco2), D("1"), D("1")};
        if (c.n > 2)
            precos[std::size_t(c.n - 1)] = D(c.preco2);
        const Decimal antes = precos[std::size_t(c.n - 1)];
        const auto r = FValidaPreco(p, c.n, precos, c.aceitaZero);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.modo << c.n << c.preco;
        EXPECT_EQ(r.aceita(), S(c.mensagem).isEmpty());
        if (r.recusada()) {
            EXPECT_EQ(r.tipo, TipoMensagem::Informacao);
            EXPECT_EQ(r.pagina, S("Preços/&Fornecedores"));
            EXPECT_TRUE(precos[std::size_t(c.n - 1)].zero()) << "the refused price is cleared";
        } else {
            EXPECT_EQ(precos[std::size_t(c.n - 1)], antes);
        }
        EXPECT_EQ(r.avisos.empty() ? QString() : r.avisos.front().texto, S(c.aviso)) << c.modo << c.n;
    }

    ParametrosProduto p;
    const std::array<Decimal, 4> precos{D("9"), D("10.50"), D("0"), D("0")};
    EXPECT_EQ(FValidaPrecoMaxVenda(p, true, D("10.00"), precos, 0).texto,
              S("O preço máximo de venda não pode ser inferior aos preços de venda do produto."));
    EXPECT_TRUE(FValidaPrecoMaxVenda(p, true, D("10.50"), precos, 0).aceita());
    EXPECT_TRUE(FValidaPrecoMaxVenda(p, false, D("10.00"), precos, 0).aceita());
    EXPECT_TRUE(FValidaPrecoMaxVenda(p, true, D("0"), precos, 0).avisos.empty());
    p.usaNFe = true;
    const auto r = FValidaPrecoMaxVenda(p, true, D("0"), precos, 1);
    EXPECT_TRUE(r.aceita());
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, S("O preço máximo de venda não foi informado."));
}

TEST(CamposProduto, PromocaoReceituarioGeneroTipoServico)
{
    const QDate d1(2026, 1, 1), d2(2026, 1, 31);
    EXPECT_TRUE(FValidaPeriodoPromocao(std::nullopt, std::nullopt).aceita());
    EXPECT_EQ(FValidaPeriodoPromocao(d1, std::nullopt).texto,
              S("A data final do período de preço promocional, não pode ficar em branco."));
    EXPECT_EQ(FValidaPeriodoPromocao(d2, d1).texto, S("A data inicial não pode ser maior que a data final."));
    EXPECT_TRUE(FValidaPeriodoPromocao(d1, d1).aceita());
    // The start date as typed: blank is no promotion; an impossible date is refused on its field.
    const QDate hoje(2026, 2, 10);
    for (const char *branco : {"", "  /  /    "})
        EXPECT_TRUE(FValidaInicioPromocao(QString::fromLatin1(branco), hoje, 50).aceita()) << branco;
    EXPECT_TRUE(FValidaInicioPromocao(QStringLiteral("28/02/2026"), hoje, 50).aceita());
    const shell::Recusa invalida = FValidaInicioPromocao(QStringLiteral("31/02/2026"), hoje, 50);
    EXPECT_EQ(invalida.texto, S("Data de inicio da promoção inválida.  "));
    EXPECT_EQ(invalida.campo, QStringLiteral("DataIniPromocao"));

    const struct
    {
        const char *valor, *mensagem, *fica;
    } rec[] = {
        {"s", "", "S"},
        {"N", "", "N"},
        {" ", "Controle de Receituário não pode ficar em branco.", " "},
        {"X",
         "Para informar o Controle de Receituário do Produto, \rdigite <S> - Para Sim ou <N> - Para Não.",
         ""},
    };
    for (const auto &c : rec) {
        QString v = S(c.valor);
        EXPECT_EQ(FValidaControleReceituario(true, v).texto, S(c.mensagem)) << c.valor;
        EXPECT_EQ(v, S(c.fica));
    }
    QString x = QStringLiteral("X");
    EXPECT_TRUE(FValidaControleReceituario(false, x).aceita());

    EXPECT_TRUE(FValidaGenero(QStringLiteral("07")).aceita());
    EXPECT_TRUE(FValidaGenero(QString()).aceita());
    EXPECT_EQ(FValidaGenero(QStringLiteral("A1")).texto, S("Campo Cód. Gênero inválido."));

    ParametrosProduto p;
    EXPECT_TRUE(TipoServico(p, QStringLiteral("S"), QString()).aceita());
    p.usaNFe = true;
    const auto r = TipoServico(p, QStringLiteral("S"), QStringLiteral("  "));
    EXPECT_EQ(r.texto, S("O campo Tipo Serviço não pode ficar em branco."));
    EXPECT_EQ(r.titulo, S("Alerta"));
    EXPECT_TRUE(TipoServico(p, QStringLiteral("T"), QString()).aceita());
    EXPECT_TRUE(TipoServico(p, QStringLiteral("S"), QStringLiteral("000001")).aceita());

    QString tipo = QStringLiteral("X");
    EXPECT_FALSE(TipoProdExit2(tipo).aceita());
    EXPECT_TRUE(tipo.isEmpty());
    tipo = QStringLiteral("S");
    EXPECT_TRUE(TipoProdExit2(tipo).aceita());
}

TEST(TributosProduto, CstIcms)
{
    auto conjuntos = [](const char *cst, const char *aliq, const char *base) {
        std::vector<ConjuntoIcms> v;
        v.push_back(
            {QString::fromLatin1(cst), D(aliq), D(base), "AliqIcmsReg00", "BaseIcmsReg00", "CodTribut00"});
        return v;
    };
    const struct
    {
        const char *cst, *aliq, *base;
        bool st;
        const char *mensagem, *campo;
    } casos[] = {
        {"000", "5", "0", false, "Para o código de CST 000 a Base Icms deve ser maior que zero.",
         "BaseIcmsReg00"},
        {"000", "0", "0", false, "Para o código de CST 000 a alíquota de Icms deve ser maior que zero.",
         "AliqIcmsReg00"},
        {"000", "18", "100", true, "Código de CST 000 não compatível com substituição tributária.",
         "CodTribut00"},
        {"000", "18", "100", false, "", ""},
        {"060", "0", "0", false,
         "Produto com código de CST 060 deve ser marcado como substituição tributária.", "SubsTrib"},
        {"060", "0", "0", true, "", ""},
        {"040", "0", "0", true, "", ""},
    };
    ParametrosProduto p;
    for (const auto &c : casos) {
        const auto r = FValidaCstIcms(p, conjuntos(c.cst, c.aliq, c.base), c.st);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.cst << c.aliq << c.base << c.st;
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo));
        if (r.recusada()) {
            EXPECT_EQ(r.tipo, TipoMensagem::Informacao);
            EXPECT_EQ(r.pagina, S("Dados &Tributários/Dados Principais"));
        }
    }
    // The other sets only with ICMS per region; the first failing set names its field.
    std::map<QString, QString> textos{
        {"CODTRIBUT00", "040"}, {"CODTRIBUT02", "000"}, {"CODTRIBUTDIVERSOS2", "000"}};
    std::map<QString, Decimal> numeros{{"ALIQICMSREG02", D("12")}};
    const auto v = FConjuntosIcms([&](const QString &c) { return textos[c]; },
                                  [&](const QString &c) { return numeros[c]; });
    ASSERT_EQ(v.size(), 6u);
    EXPECT_TRUE(FValidaCstIcms(p, v, false).aceita());
    p.icmsPorRegiao = true;
    EXPECT_EQ(FValidaCstIcms(p, v, false).campo, S("BaseIcmsReg02"));
    numeros["BASEICMSREG02"] = D("100");
    EXPECT_EQ(FValidaCstIcms(p,
                             FConjuntosIcms([&](const QString &c) { return textos[c]; },
                                            [&](const QString &c) { return numeros[c]; }),
                             false)
                  .campo,
              S("AliqIcmsDiversos2"));

    Decimal iva = D("100.01");
    EXPECT_EQ(FValidaPercIVA(iva).texto, S("Percentual de IVA não pode ser maior que 100%"));
    EXPECT_TRUE(iva.zero());
    iva = D("100");
    EXPECT_TRUE(FValidaPercIVA(iva).aceita());
    EXPECT_EQ(iva, D("100"));
}

TEST(TributosProduto, PisCofins)
{
    const struct
    {
        const char *cst, *aliq;
        bool habilitado;
        const char *mensagem, *aliqFica;
    } casos[] = {
        {"06", "1.65", true, "Para o CST informado a alíquota deve ser zero.", "0"},
        {"99", "0.01", true, "Para o CST informado a alíquota deve ser zero.", "0"},
        {"06", "0", true, "", "0"},
        {"01", "0", true, "", "0"},
        {"01", "1.65", true, "", "1.65"},
        {"", "1.65", true, "Informe o CST de PIS não cumulativo.", "1.65"},
        {"", "1.65", false, "", "1.65"},
        {"01", "-1", true, "Alíquota de PIS não pode ser menor que zero.", "0"},
    };
    for (const auto &c : casos) {
        Decimal a = D(c.aliq);
        const auto r = FValidaCstAliquota(c.habilitado, QString::fromLatin1(c.cst), a, QStringLiteral("PIS"));
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.cst << " " << c.aliq;
        EXPECT_EQ(a, D(c.aliqFica)) << c.cst << " " << c.aliq;
    }
    Decimal a = D("-2");
    EXPECT_EQ(FValidaCstAliquota(true, "01", a, QStringLiteral("COFINS")).texto,
              S("Alíquota de COFINS não pode ser menor que zero."));

    const struct
    {
        PisCofins pc;
        const char *mensagem;
    } pares[] = {
        {{"01", "01", D("0"), D("7.6")}, "A aliquota do PIS deve ser maior que zero."},
        {{"01", "02", D("1.65"), D("0")}, "A alíquota da COFINS deve ser maior que zero."},
        {{"01", "", D("1.65"), D("0")}, "Favor preencher o CST da COFINS."},
        {{"01", "", D("1.65"), D("0"), false, true}, ""},
        {{"", "06", D("0"), D("0")}, "Favor preencher o CST do PIS."},
        {{"", "06", D("0"), D("0"), true, false}, ""},
        {{"01", "01", D("1.65"), D("7.6")}, ""},
        {{"", "", D("0"), D("0")}, ""},
    };
    for (const auto &c : pares)
        EXPECT_EQ(FValidaParPisCofins(c.pc).texto, S(c.mensagem))
            << c.pc.cstPis.toStdString() << "/" << c.pc.cstCofins.toStdString();

    QString cst = QStringLiteral("01");
    Decimal aliq = D("1.65");
    PAplicaSt(true, cst, aliq);
    EXPECT_EQ(cst, QStringLiteral("99"));
    EXPECT_TRUE(aliq.zero());
    PAplicaSt(false, cst, aliq);
    EXPECT_TRUE(cst.isEmpty());
}

} // namespace
