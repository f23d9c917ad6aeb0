#include "dbupdate/Passos.h"
#include "purchases/entrada/ComplementoNF.h"
#include "purchases/entrada/MensagensCompras.h"
#include "shell/db/Erros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace compras;

namespace {

class ComplementoNFTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    int linhas(const char *sql) { return cx->consultar(S(sql)).quantidade(); }
    QString msg(const char *m) { return S(m); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TCompDadosNF energia()
{
    TCompDadosNF d;
    d.PAtribuiCodEmpresa(S("01"));
    d.PAtribuiCodFornec(S("000012"));
    d.PAtribuiNumeroNF(S("123456789"));
    d.PAtribuiProdMat(S("P"));
    d.PAtribuiAliqIcms(D("18"));
    d.PAtribuiClasseConsumo(S("01"));
    d.PAtribuiTipoLigacao(S("3"));
    d.PAtribuiGrupoTensao(S("12"));
    return d;
}

} // namespace

// The update fills every code of each table, and running it again leaves a row already there as it is.
TEST_F(ComplementoNFTest, TabelasDeCodigosCompletasEPreservadas)
{
    EXPECT_EQ(linhas("SELECT * FROM SPEDENERGIACCONSUMO"), 8);
    EXPECT_EQ(linhas("SELECT * FROM SPEDENERGIATPLIGACAO"), 3);
    EXPECT_EQ(linhas("SELECT * FROM SPEDENERGIAGTENSAO"), 14);
    EXPECT_EQ(linhas("SELECT * FROM SPEDCOMUNITPASSINANTE"), 6);
    EXPECT_EQ(linhas("SELECT * FROM SPEDAGUACCONSUMO"), 26);

    cx->executar(S("UPDATE SPEDENERGIACCONSUMO SET DESCRICAO = 'COMERCIAL DA CASA' WHERE CODIGO = '01'"));
    cx->executar(S("DELETE FROM SPEDENERGIATPLIGACAO WHERE CODIGO = '2'"));
    for (const dbupdate::Passo &p : dbupdate::passosDadosFiscaisEntrada())
        if (p.dados) {
            cx->iniciarTransacao();
            p.dados(*cx);
            cx->confirmarTransacao();
        }
    EXPECT_EQ(FLocalizaCodigoSped(*cx, TabelaSped::EnergiaConsumo, S("1"))->descricao,
              S("COMERCIAL DA CASA"));
    EXPECT_EQ(FLocalizaCodigoSped(*cx, TabelaSped::EnergiaLigacao, S("2"))->descricao, S("Bifásico"));
}

TEST_F(ComplementoNFTest, CodigosPreenchidosEProcurados)
{
    const struct
    {
        TabelaSped tabela;
        const char *digitado, *codigo, *descricao; // codigo empty: not found
    } casos[] = {
        {TabelaSped::EnergiaConsumo, "1", "01", "Comercial"},
        {TabelaSped::EnergiaConsumo, "08", "08", "Serviço Público"},
        {TabelaSped::EnergiaConsumo, "9", "", ""},
        {TabelaSped::EnergiaLigacao, "4", "", ""},
        {TabelaSped::EnergiaTensao, "7", "07", "B1 - Residencial 07"},
        {TabelaSped::Assinante, "6", "6", "Outros"},
        {TabelaSped::AguaConsumo, "0", "00", "Documentos de consumo residencial até R$ 50,00"},
        {TabelaSped::AguaConsumo, " ", "", ""},
        {TabelaSped::AguaConsumo, "0'", "", ""},
    };
    for (const auto &c : casos) {
        const auto r = FLocalizaCodigoSped(*cx, c.tabela, S(c.digitado));
        ASSERT_EQ(r.has_value(), *c.codigo != 0) << c.digitado;
        if (r) {
            EXPECT_EQ(r->codigo, S(c.codigo));
            EXPECT_EQ(r->descricao, S(c.descricao));
        }
    }
}

TEST_F(ComplementoNFTest, PaginaPorModelo)
{
    const std::pair<const char *, PaginaComplemento> casos[] = {
        {"06", PaginaComplemento::Modelo06}, {"21", PaginaComplemento::Modelo21},
        {"22", PaginaComplemento::Modelo22}, {"28", PaginaComplemento::Modelo28},
        {"29", PaginaComplemento::Modelo29}, {"8b", PaginaComplemento::ModeloXX},
        {"57", PaginaComplemento::Nenhuma},  {"27", PaginaComplemento::ModeloXX},
        {"55", PaginaComplemento::Nenhuma},  {"01", PaginaComplemento::Nenhuma},
    };
    for (const auto &[modelo, pagina] : casos)
        EXPECT_EQ(FPaginaDoModelo(S(modelo)), pagina) << modelo;
}

// The rate: 100 accepted at the field and at "&Ok", just above refused, each with its own text.
TEST_F(ComplementoNFTest, AliquotaNoCampoENoOk)
{
    const struct
    {
        const char *aliquota, *noCampo, *noOk;
    } casos[] = {
        {"0", "", ""},
        {"100", "", ""},
        {"100.01", kMsgAliquotaComplAte100, kMsgAliquotaComplMenor100},
        {"-0.01", kMsgAliquotaComplMenorZero, kMsgAliquotaComplMenorZero},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(FValidaAliquota(D(c.aliquota)).texto, S(c.noCampo)) << c.aliquota;
        DadosDigitados d{.aliquota = D(c.aliquota)};
        TCompDadosNF dados;
        const shell::Recusa r = FValidaDados(*cx, PaginaComplemento::ModeloXX, d, dados);
        EXPECT_EQ(r.texto, S(c.noOk)) << c.aliquota;
        if (r.aceita()) {
            EXPECT_EQ(dados.AliqIcms, D(c.aliquota));
        }
    }
}

// "&Ok" of each page: its codes in order, each filled, registered and not zero (the water's "00" is a
// class); the first failing stops, naming its field.
TEST_F(ComplementoNFTest, OkConfereOsCodigosDaPagina)
{
    struct Caso
    {
        const char *nome;
        PaginaComplemento pagina;
        DadosDigitados d;
        const char *mensagem, *campo;
    };
    const Caso casos[] = {
        {"energy class empty",
         PaginaComplemento::Modelo06,
         {.tipoLigacao = S("1"), .grupoTensao = S("1")},
         kMsgClasseEnergiaEmBranco,
         "EdtClasseDecons"},
        {"energy class zero",
         PaginaComplemento::Modelo06,
         {.classeConsumo = S("00"), .tipoLigacao = S("1")},
         kMsgClasseEnergiaEmBranco,
         "EdtClasseDecons"},
        {"connection unknown",
         PaginaComplemento::Modelo06,
         {.classeConsumo = S("1"), .tipoLigacao = S("4"), .grupoTensao = S("1")},
         kMsgCodigoSpedNaoCadastrado,
         "EdtCodTipoLigacao"},
        {"voltage empty",
         PaginaComplemento::Modelo06,
         {.classeConsumo = S("1"), .tipoLigacao = S("1")},
         kMsgGrupoTensaoEmBranco,
         "EdtCodGrupoTensao"},
        {"subscriber 21", PaginaComplemento::Modelo21, {}, kMsgTipoAssinanteEmBranco, "EdtTipoAssinante"},
        {"subscriber 22",
         PaginaComplemento::Modelo22,
         {.tipoAssinante = S("0")},
         kMsgTipoAssinanteEmBranco,
         "EdtTipoAssinante1"},
        {"gas", PaginaComplemento::Modelo28, {}, kMsgClasseGasEmBranco, "EdtConsumoGas"},
        {"gas unknown",
         PaginaComplemento::Modelo28,
         {.classeConsumo = S("9")},
         kMsgCodigoSpedNaoCadastrado,
         "EdtConsumoGas"},
        {"water", PaginaComplemento::Modelo29, {}, kMsgClasseAguaEmBranco, "EdtConsumoAgua"},
        {"water 00", PaginaComplemento::Modelo29, {.classeConsumo = S("0")}, "", ""},
        {"energy whole",
         PaginaComplemento::Modelo06,
         {.classeConsumo = S("1"), .tipoLigacao = S("3"), .grupoTensao = S("14")},
         "",
         ""},
    };
    for (const Caso &c : casos) {
        DadosDigitados d = c.d;
        TCompDadosNF dados;
        const shell::Recusa r = FValidaDados(*cx, c.pagina, d, dados);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.nome;
        EXPECT_EQ(r.campo, S(c.campo)) << c.nome;
    }
    DadosDigitados d{
        .classeConsumo = S("1"), .tipoLigacao = S("3"), .grupoTensao = S("9"), .aliquota = D("12")};
    TCompDadosNF dados;
    ASSERT_TRUE(FValidaDados(*cx, PaginaComplemento::Modelo06, d, dados).aceita());
    EXPECT_EQ(dados.ClasseConsumo, S("01"));
    EXPECT_EQ(dados.TipoLigacao, S("3"));
    EXPECT_EQ(dados.GrupoTensao, S("09"));
    EXPECT_EQ(dados.AliqIcms, D("12"));
    DadosDigitados agua{.classeConsumo = S("0")};
    ASSERT_TRUE(FValidaDados(*cx, PaginaComplemento::Modelo29, agua, dados).aceita());
    EXPECT_EQ(dados.ClasseConsumo, S("00"));
}

// The writers need their caller's transaction; an empty connection type is written 0, read back as
// its text; a missing row leaves the object as it was; another supplier's row is not this one's.
TEST_F(ComplementoNFTest, GravaLeEExcluiNaTransacaoDoChamador)
{
    TCompDadosNFDAO dao(*cx);
    TCompDadosNF d = energia();
    d.PAtribuiTipoLigacao(QString());
    EXPECT_THROW(dao.PIncluir(d), db::ErroUso);
    EXPECT_THROW(dao.PExcluir(d.chave()), db::ErroUso);

    cx->iniciarTransacao();
    dao.PIncluir(d);
    TCompDadosNF outro = energia();
    outro.PAtribuiCodFornec(S("000013"));
    outro.PAtribuiClasseConsumo(S("06"));
    dao.PIncluir(outro);
    cx->confirmarTransacao();
    EXPECT_EQ(cx->consultar(S("SELECT TIPOLIGACAO FROM NFENTRCCOMPL WHERE CODFORNEC = '000012'"))
                  .primeira()
                  .inteiro(u"TIPOLIGACAO"),
              0);

    TCompDadosNF lido;
    dao.PCarregar(lido, d.chave());
    EXPECT_EQ(lido.NumeroNF, S("123456789"));
    EXPECT_EQ(lido.CodFornec, S("000012"));
    EXPECT_EQ(lido.ProdMat, S("P"));
    EXPECT_EQ(lido.AliqIcms, D("18"));
    EXPECT_EQ(lido.ClasseConsumo, S("01"));
    EXPECT_EQ(lido.TipoLigacao, S("0"));
    EXPECT_EQ(lido.GrupoTensao, S("12"));
    EXPECT_EQ(lido.TipoAssinante, S("0"));

    TCompDadosNF intacto = energia();
    TChaveComplDadosNF semLinha = d.chave();
    semLinha.NumeroNF = S("1' OR ''='");
    dao.PCarregar(intacto, semLinha);
    EXPECT_EQ(intacto.ClasseConsumo, S("01"));
    EXPECT_EQ(intacto.TipoLigacao, S("3"));

    cx->iniciarTransacao();
    dao.PExcluir(d.chave());
    cx->confirmarTransacao();
    EXPECT_EQ(linhas("SELECT * FROM NFENTRCCOMPL"), 1) << "the other supplier's row stays";
}

// The entry's save: the row replaced while including or altering, none kept for a rate of 0, the
// row gone when the entry is deleted; stored under the entry's own key.
TEST_F(ComplementoNFTest, GravacaoDaEntrada)
{
    const TChaveComplDadosNF chave{S("01"), S("000012"), S("555"), S("P")};
    const auto grava = [&](const std::optional<TCompDadosNF> &c, bool gravando) {
        cx->iniciarTransacao();
        PGravaComplementoNF(*cx, chave, c, gravando);
        cx->confirmarTransacao();
        return PCarregaComplementoNF(*cx, chave);
    };
    const auto gravado = grava(energia(), true);
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->NumeroNF, S("555"));
    EXPECT_EQ(gravado->GrupoTensao, S("12"));

    TCompDadosNF zero = energia();
    zero.PAtribuiAliqIcms(Decimal());
    EXPECT_FALSE(grava(zero, true)) << "rate 0: not stored, the old row gone";
    EXPECT_FALSE(grava(std::nullopt, true));
    ASSERT_TRUE(grava(energia(), true));
    EXPECT_FALSE(grava(energia(), false)) << "the entry deleted";
}
