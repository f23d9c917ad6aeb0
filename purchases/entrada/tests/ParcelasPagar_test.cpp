#include "purchases/entrada/ParcelasFrete.h"
#include "purchases/entrada/ParcelasPagar.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::ModeloParcelasFrete;
using compras::ModeloParcelasPagar;
using compras::ParcelaEntrada;
using compras::VarianteParcelasPagar;

namespace {

const QDate hoje(2026, 3, 15);

ModeloParcelasPagar
modelo(std::initializer_list<std::tuple<int, const char *, const char *, const char *>> linhas,
       VarianteParcelasPagar v = VarianteParcelasPagar::Entrada)
{
    ModeloParcelasPagar m(v);
    m.referencia = QDate(2026, 3, 10);
    for (const auto &[i, venc, valor, doc] : linhas) {
        m.linhas[std::size_t(i)].vencimento = S(venc);
        m.linhas[std::size_t(i)].valor = S(valor);
        m.linhas[std::size_t(i)].documento = S(doc);
    }
    return m;
}

std::array<ParcelaEntrada, 12> guardadas()
{
    std::array<ParcelaEntrada, 12> p{};
    p[0] = {S("01/01/2020"), D("1"), S("ANTIGA")};
    return p;
}

} // namespace

TEST(ParcelasPagar, DataCompletadaConferidaEProximaLinhaAberta)
{
    ModeloParcelasPagar m = modelo({{0, "05/04", "", ""}});
    EXPECT_TRUE(m.FSaidaVencimento(0, hoje, 50).recusa.aceita());
    EXPECT_EQ(m.linhas[0].vencimento, S("05/04/2026"));
    EXPECT_TRUE(m.habilitada[1]);

    // Before the issue date: refused and cleared, yet row 2 opens.
    m = modelo({{0, "01/03/2026", "", ""}});
    const auto antes = m.FSaidaVencimento(0, hoje, 50);
    EXPECT_EQ(antes.recusa.texto, S("Data de vencimento não pode ser menor que a data de emissão da NF!"));
    EXPECT_TRUE(antes.passou);
    EXPECT_EQ(m.linhas[0].vencimento, shell::kVencimentoEmBranco);
    EXPECT_TRUE(m.habilitada[1]);
    m = modelo({{0, "01/03/2026", "", ""}});
    m.pelaEntrada = true;
    EXPECT_EQ(m.FSaidaVencimento(0, hoje, 50).recusa.texto,
              S("Data de vencimento não pode ser menor que a data de entrada da NF!"));
    m = modelo({{0, "01/03/2026", "", ""}}, VarianteParcelasPagar::ImportacaoNFe);
    EXPECT_EQ(m.FSaidaVencimento(0, hoje, 50).recusa.texto,
              S("Data de vencimento não pode ser menor que data de emissão da NF!"));

    m = modelo({{0, "31/02/2026", "", ""}});
    const auto invalida = m.FSaidaVencimento(0, hoje, 50);
    EXPECT_EQ(invalida.recusa.texto, compras::kMsgDataInvalidaParcela);
    EXPECT_FALSE(invalida.passou);
}

TEST(ParcelasPagar, OrdemDasDatasPeloParametroDeDatasIguais)
{
    struct Caso
    {
        bool iguais;
        const char *segunda, *texto;
    };
    for (const Caso &c : {
             Caso{false, "10/04/2026",
                  "A data de vencimento da 2º parcela deve ser maior do que a da 1ª parcela."},
             Caso{false, "09/04/2026",
                  "A data de vencimento da 2º parcela deve ser maior do que a da 1ª parcela."},
             Caso{false, "11/04/2026", ""},
             Caso{true, "10/04/2026", ""},
             Caso{true, "09/04/2026",
                  "A data de vencimento da 2º parcela deve ser maior ou igual ultima parcela "
                  "informada."},
         }) {
        ModeloParcelasPagar m = modelo({{0, "10/04/2026", "100", ""}, {1, c.segunda, "", ""}});
        m.datasIguais = c.iguais;
        const auto r = m.FSaidaVencimento(1, hoje, 50);
        EXPECT_EQ(r.recusa.texto, S(c.texto)) << c.segunda << c.iguais;
        EXPECT_EQ(m.habilitada[2], r.recusa.aceita());
        EXPECT_EQ(m.linhas[1].vencimento == shell::kVencimentoEmBranco, r.recusa.recusada());
    }
}

TEST(ParcelasPagar, DocumentoRepetidoRecusadoAoSair)
{
    ModeloParcelasPagar m = modelo({{0, "10/04/2026", "100", "DUP1"}, {1, "10/05/2026", "100", "DUP1"}});
    EXPECT_EQ(m.FValidaDocumento(1).texto, compras::kMsgDocumentoJaDigitado);
    EXPECT_TRUE(m.linhas[1].documento.isEmpty());
    EXPECT_TRUE(m.FValidaDocumento(0).aceita());
}

TEST(ParcelasPagar, OkCompactaETotalComDescontoDoBoleto)
{
    ModeloParcelasPagar m = modelo({{0, "10/04/2026", "300,00", "A"}, {2, "10/06/2026", "200,00", "C"}});
    m.alvo = D("500.004"); // TotalNf less DescBoleta, both to cents
    std::array<ParcelaEntrada, 12> p = guardadas();
    shell::Respostas semPerguntas;
    ASSERT_TRUE(m.BtOkClick({}, semPerguntas, p).aceita());
    EXPECT_EQ(p[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(p[1].vencimento, S("10/06/2026"));
    EXPECT_EQ(p[1].valor, D("200"));
    EXPECT_EQ(p[1].doctoFornec, S("C"));
    EXPECT_TRUE(p[2].vencimento.isEmpty());
    EXPECT_EQ(p[2].valor, D("0"));
}

TEST(ParcelasPagar, OkRecusadoDeixaAsParcelasDoChamador)
{
    struct Caso
    {
        std::vector<std::tuple<int, const char *, const char *, const char *>> linhas;
        const char *alvo;
        QStringList cadastrados;
        const char *texto, *campo;
    };
    const std::vector<Caso> casos = {
        {{{0, "10/04/2026", "100", "D1"}},
         "100",
         {S("D1")},
         "Documento da parcela 1 já cadastrado.",
         "DoctoFornec01"},
        {{{0, "10/04/2026", "100", ""}, {1, "10/05/2026", "-1", ""}},
         "99",
         {},
         "A parcela 2 esta com valor menor que zero!",
         "VlrParc02"},
        {{{0, "10/04/2026", "", ""}}, "0", {}, "A parcela 1 não pode ser zero!", "VlrParc01"},
        {{{0, "10/04/2026", "100", ""}},
         "100.01",
         {},
         "Valor total das parcelas não bate com o valor total da nota.",
         ""},
        // The second due date not after the first, seen once the rows are compacted.
        {{{0, "10/04/2026", "50", ""}, {1, "10/04/2026", "50", ""}},
         "100",
         {},
         "A data de vencimento da 1º parcela deve ser menor que a 2º parcela ",
         "VencParc01"},
    };
    for (const Caso &c : casos) {
        ModeloParcelasPagar m(VarianteParcelasPagar::Entrada);
        for (const auto &[i, venc, valor, doc] : c.linhas)
            m.linhas[std::size_t(i)] = {S(venc), S(valor), S(doc)};
        m.alvo = D(c.alvo);
        std::array<ParcelaEntrada, 12> p = guardadas();
        shell::Respostas semPerguntas;
        const shell::Recusa r = m.BtOkClick(c.cadastrados, semPerguntas, p);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo)) << c.texto;
        EXPECT_EQ(p[0].doctoFornec, S("ANTIGA")) << c.texto;
    }
}

TEST(ParcelasPagar, ValorSemVencimentoPerguntaESemRespostaZeraALinha)
{
    ModeloParcelasPagar m =
        modelo({{0, "10/04/2026", "100", ""}, {1, "", "50", ""}, {2, "10/06/2026", "", ""}});
    m.alvo = D("150"); // the total passes with the value still in
    std::array<ParcelaEntrada, 12> p = guardadas();
    shell::Respostas respostas;
    const QString pergunta = compras::FPerguntaParcelaSemVencimento(VarianteParcelasPagar::Entrada, 2);
    EXPECT_THROW(m.BtOkClick({}, respostas, p), shell::ErroPergunta);
    EXPECT_EQ(pergunta, S("A 2ª parcela não poderá ser gravada a menos que seja informada a sua Data de "
                          "Vencimento!\rDeseja informa-la agora ?"));
    respostas.responde(pergunta, true);
    EXPECT_EQ(m.BtOkClick({}, respostas, p).campo, S("VencParc02"));
    EXPECT_EQ(p[0].doctoFornec, S("ANTIGA"));

    shell::Respostas nao;
    nao.responde(pergunta, false);
    ASSERT_TRUE(m.BtOkClick({}, nao, p).aceita());
    EXPECT_EQ(p[0].valor, D("100"));
    EXPECT_EQ(p[1].vencimento, S("10/06/2026")); // row 3 moved up over the zeroed row 2
    EXPECT_EQ(p[2].valor, D("0"));
}

TEST(ParcelasPagar, VarianteDaImportacao)
{
    // No instalment at all passes when the invoice total is 0; documents already payables pass.
    ModeloParcelasPagar vazio(VarianteParcelasPagar::ImportacaoNFe);
    std::array<ParcelaEntrada, 12> p{};
    shell::Respostas r;
    EXPECT_TRUE(vazio.BtOkClick({}, r, p).aceita());
    ModeloParcelasPagar m = modelo({{1, "10/05/2026", "80", "D1"}}, VarianteParcelasPagar::ImportacaoNFe);
    m.alvo = D("80");
    EXPECT_TRUE(m.BtOkClick({S("D1")}, r, p).aceita());
    EXPECT_EQ(p[0].doctoFornec, S("D1"));
    m = modelo({{0, "10/05/2026", "80", ""}}, VarianteParcelasPagar::ImportacaoNFe);
    m.alvo = D("80.01");
    const shell::Recusa t = m.BtOkClick({}, r, p);
    EXPECT_EQ(t.texto, compras::kMsgTotalParcelasNFe);
    EXPECT_EQ(t.campo, S("VlrParc01"));
    EXPECT_EQ(m.larguraDocumento(), 20);
}

TEST(ParcelasPagar, CargaAbreAsLinhasComValorEEscFecha)
{
    std::array<ParcelaEntrada, 12> p{};
    p[0] = {S("10/04/2026"), D("100"), S("A")};
    p[1] = {S("10/05/2026"), D("100"), S("B")};
    ModeloParcelasPagar m;
    m.carrega(p);
    EXPECT_TRUE(m.habilitada[1]);
    EXPECT_FALSE(m.habilitada[2]);
    EXPECT_EQ(m.linhas[1].valor, S("100,00"));
    EXPECT_TRUE(m.FEscFecha());
    EXPECT_EQ(m.linhas[0].valor, S("100,00")); // closing by Esc keeps what was loaded

    ModeloParcelasPagar vazio;
    vazio.linhas[0].vencimento = S("10/04/2026");
    EXPECT_TRUE(vazio.FEscFecha());
    EXPECT_EQ(vazio.linhas[0].vencimento, shell::kVencimentoEmBranco);
}

TEST(ParcelasFrete, DatasConferidasAoSair)
{
    ModeloParcelasFrete m;
    m.emissao = QDate(2026, 3, 10);
    m.linhas[0].vencimento = S("05/03/2026");
    EXPECT_EQ(m.FSaidaVencimento(0, hoje, 50).texto, compras::kMsgVencimentoFreteAntesEmissao);
    EXPECT_FALSE(m.habilitada[1]);
    m.linhas[0].vencimento = S("10/04");
    EXPECT_TRUE(m.FSaidaVencimento(0, hoje, 50).aceita());
    EXPECT_EQ(m.linhas[0].vencimento, S("10/04/2026"));
    EXPECT_TRUE(m.habilitada[1]);
    // A second date equal to the first is refused.
    m.linhas[1].vencimento = S("10/04/2026");
    EXPECT_EQ(m.FSaidaVencimento(1, hoje, 50).texto,
              S("A data de vencimento da 2º parcela deve ser maior do que a da 1ª parcela."));
    EXPECT_FALSE(m.habilitada[2]);
    m.linhas[1].vencimento = S("99/99/2026");
    EXPECT_EQ(m.FSaidaVencimento(1, hoje, 50).texto, compras::kMsgDataInvalidaFrete);
    // The first date emptied closes the rows after it.
    m.linhas[0].vencimento = shell::kVencimentoEmBranco;
    EXPECT_TRUE(m.FSaidaVencimento(0, hoje, 50).aceita());
    EXPECT_FALSE(m.habilitada[1]);
}

TEST(ParcelasFrete, OkFechaOsBuracosERecusaValoresSemData)
{
    ModeloParcelasFrete m;
    m.linhas[0] = {S("10/01/2027"), S("100"), {}};
    m.linhas[2] = {S("10/03/2027"), S("50"), {}};
    std::array<ParcelaEntrada, 4> p{};
    ASSERT_TRUE(m.BtOkClick(p).aceita());
    EXPECT_EQ(p[1].vencimento, S("10/03/2027"));
    EXPECT_EQ(p[1].valor, D("50"));
    EXPECT_TRUE(p[2].vencimento.isEmpty());

    struct Caso
    {
        const char *venc, *valor, *texto, *campo;
    };
    for (const Caso &c :
         {Caso{"10/01/2027", "0", "O valor da parcela não pode ser 0 (zero) e nem negativo.", "Vlrparc01"},
          Caso{"10/01/2027", "-5", "O valor da parcela não pode ser 0 (zero) e nem negativo.", "Vlrparc01"},
          Caso{"  /  /    ", "10",
               "Ao informar o valor de uma parcela, é obrigatório informar o "
               "vencimento da mesma. Favor verificar.",
               "Vencimento01"}}) {
        ModeloParcelasFrete x;
        x.linhas[0] = {S(c.venc), S(c.valor), {}};
        std::array<ParcelaEntrada, 4> guardado{};
        guardado[0] = {S("01/01/2027"), D("7"), {}};
        const shell::Recusa r = x.BtOkClick(guardado);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo));
        EXPECT_EQ(guardado[0].valor, D("7"));
    }
}

TEST(ParcelasFrete, LimparEEscSoMexemNoDialogo)
{
    ModeloParcelasFrete m;
    std::array<ParcelaEntrada, 4> p{};
    p[0] = {S("10/04/2026"), D("60"), {}};
    p[1] = {S("10/05/2026"), D("40"), {}};
    m.carrega(p);
    EXPECT_TRUE(m.habilitada[1]);
    EXPECT_FALSE(m.habilitada[2]);
    EXPECT_FALSE(m.FEscFecha()); // something typed: Esc clears first
    EXPECT_TRUE(m.linhas[0].vazia());
    EXPECT_FALSE(m.habilitada[1]);
    EXPECT_TRUE(m.FEscFecha());
}

TEST(ParcelasFrete, ConfirmadasFechamOVencimentoDoConhecimento)
{
    compras::EntradaProdutos e(shell::Sessao{}, {}, S("3"));
    e.campo(S("FreteConhec")).habilitado = true;
    std::array<ParcelaEntrada, 4> p{};
    p[0] = {S("10/04/2026"), D("60"), {}};
    compras::PAplicaParcelasFrete(e, p);
    EXPECT_FALSE(e.campo(S("VencFreteConh")).habilitado);
    EXPECT_EQ(e.foco, S("FreteConhec"));
    EXPECT_EQ(e.parcelasFrete[0].valor, D("60"));
    compras::PAplicaParcelasFrete(e, {});
    EXPECT_TRUE(e.campo(S("VencFreteConh")).habilitado);
    EXPECT_EQ(e.foco, S("VencFreteConh"));
}
