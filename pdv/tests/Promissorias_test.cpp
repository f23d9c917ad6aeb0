#include "pdv/impressao/Promissorias.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/VlrExtenso.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

LinhaLayout especial(const char *nome, int linha, int coluna, int tamanho = 0)
{
    LinhaLayout l;
    l.nome = S(nome);
    l.linha = linha;
    l.coluna = coluna;
    l.tamanho = tamanho;
    return l;
}

LinhaLayout dado(const char *nome, const char *tabela, const char *campo, int linha, int coluna,
                 int tamanho = 0, int decimais = 0)
{
    LinhaLayout l = especial(nome, linha, coluna, tamanho);
    l.tipo = S("A");
    l.tabela = S(tabela);
    l.campo = S(campo);
    l.decimais = decimais;
    return l;
}

TituloPromissoria titulo(const char *doc, const QDate &venc, const char *valor, const char *desconto = "0")
{
    return {S(doc), venc, D(valor), D(desconto)};
}

QStringList imprime(const DadosPromissoria &d, int *notas = nullptr)
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    EXPECT_TRUE(pf.FIniciaImpressao());
    const int n = PImprimeNotasPromissoria(pf, d);
    if (notas)
        *notas = n;
    pf.PFinaliza();
    return pf.textoPreview();
}

DadosPromissoria dados(std::vector<LinhaLayout> layout, std::vector<NotaPromissoria> notas)
{
    DadosPromissoria d;
    d.layout = std::move(layout);
    d.notas = std::move(notas);
    d.dataMovimento = S("10/03/2026");
    d.fontes[S("PEDIDOC")] = {{{S("CODPEDIDO"), S("00000123")}, {S("TOTALPEDIDO"), S("1234,5")}}};
    d.numericas[S("PEDIDOC")] = {S("TOTALPEDIDO")};
    d.fontes[S("CLIENTE")] = {{{S("NOME"), S("ANA")}, {S("CODCIDADE"), S("0002")}}};
    d.fontes[S("CIDADES")] = {{{S("CODCIDADE"), S("0001")}, {S("NOME"), S("CURITIBA")}},
                              {{S("CODCIDADE"), S("0002")}, {S("NOME"), S("LONDRINA")}}};
    return d;
}

} // namespace

TEST(Promissorias, NotasDasParcelas)
{
    const std::vector<TituloPromissoria> titulos = {titulo("55A", QDate(2026, 4, 10), "100"),
                                                    titulo("55B", QDate(2026, 5, 10), "100", "10"),
                                                    titulo("55C", QDate(2026, 6, 10), "50")};
    struct Caso
    {
        bool valorTotal;
        std::vector<std::array<const char *, 3>> notas;
    };
    const Caso casos[] = {
        {false,
         {{"55A", "10/04/2026", "100,00"}, {"55B", "10/05/2026", "90,00"}, {"55C", "10/06/2026", "50,00"}}},
        // One note: the last instalment's document and due date, the sum net of the discounts.
        {true, {{"55C", "10/06/2026", "240,00"}}}};
    for (const Caso &c : casos) {
        const NotasPromissoria r = FMontaNotasPromissoria(titulos, c.valorTotal);
        ASSERT_EQ(r.notas.size(), c.notas.size()) << c.valorTotal;
        for (std::size_t i = 0; i < c.notas.size(); ++i) {
            EXPECT_EQ(r.notas[i].documento, S(c.notas[i][0]));
            EXPECT_EQ(r.notas[i].vencimento, S(c.notas[i][1]));
            EXPECT_EQ(r.notas[i].valor, S(c.notas[i][2]));
        }
        EXPECT_TRUE(r.aviso.isEmpty());
    }
    const NotasPromissoria total =
        FMontaNotasPromissoria({titulo("A", QDate(2026, 4, 1), "100"), titulo("B", QDate(2026, 4, 2), "100"),
                                titulo("C", QDate(2026, 4, 3), "50")},
                               true);
    ASSERT_EQ(total.notas.size(), 1u);
    EXPECT_EQ(total.notas[0].valor, S("250,00"));
    EXPECT_EQ(total.notas[0].documento, S("C"));
    EXPECT_TRUE(FMontaNotasPromissoria({}, true).notas.empty());
}

TEST(Promissorias, CemNotasNoMaximoComAviso)
{
    for (const auto &[parcelas, notas, aviso] : {std::tuple{100, 100, false}, std::tuple{101, 100, true}}) {
        std::vector<TituloPromissoria> titulos;
        for (int i = 0; i < parcelas; ++i)
            titulos.push_back(titulo("X", QDate(2026, 4, 1).addDays(i), "1"));
        const NotasPromissoria r = FMontaNotasPromissoria(titulos, false);
        EXPECT_EQ(int(r.notas.size()), notas) << parcelas;
        EXPECT_EQ(!r.aviso.isEmpty(), aviso) << parcelas;
        if (aviso) {
            EXPECT_EQ(r.aviso,
                      S("O pedido tem 101 parcelas; somente as 100 primeiras notas promissórias serão "
                        "impressas."));
        }
    }
}

TEST(Promissorias, UmaNotaPorEntradaAteDocumentoVazio)
{
    std::vector<LinhaLayout> layout = {especial("Numero Duplicata", 1, 0), especial("Vencimento", 0, 10),
                                       especial("Valor", 0, 22, 10),
                                       dado("Total", "DOCUREC", "VALORDOCTO", 0, 34, 12, 2)};
    for (LinhaLayout &l : layout)
        l.selecionado = true;
    int n = 0;
    const QStringList texto = imprime(dados(layout, {{S("55A"), S("10/04/2026"), S("1.234,56")},
                                                     {S(""), S("10/05/2026"), S("1,00")},
                                                     {S("55C"), S("10/06/2026"), S("2,00")}}),
                                      &n);
    EXPECT_EQ(n, 1);
    // The value padded to Tamanho; the data row's number right-aligned in its 12.
    EXPECT_EQ(texto, (QStringList{S(""), S("55A       10/04/2026    1.234,56      1.234,56")}))
        << texto.join(S("|")).toStdString();
}

TEST(Promissorias, LinhasEspeciais)
{
    shell::TVlrExtenso vlr;
    vlr.setValor(D("250"));
    const QString extenso = vlr.Texto();
    ASSERT_LT(extenso.size(), 40);
    struct Caso
    {
        LinhaLayout linha;
        QString esperado;
    };
    LinhaLayout livre = especial("campolivre9", 0, 2);
    livre.rotulo = S("  PAGAREI  ");
    LinhaLayout rotulo = dado("Cidade", "Cidades", "NOME", 0, 0);
    rotulo.tabelaChave = S("Cliente");
    rotulo.campoChave = S("CODCIDADE");
    rotulo.rotulo = S(" EM ");
    const Caso casos[] = {
        {especial("Extenso 1", 0, 0, 40), extenso + QString(40 - extenso.size(), QLatin1Char('*'))},
        {especial("Extenso 1", 0, 0, 5), extenso}, // a longer text whole
        {livre, S("  PAGAREI")},
        {especial("Data Emissao", 0, 0), S("10/03/2026")},
        {especial("Vencimento Extenso", 0, 0), S("10       junho              2026")},
        {especial("Vencimento Extenso 2", 0, 0), S("10 dia(s) de junho do ano de 2026")},
        {especial("Data por Extenso", 0, 0), S("DEZ DE JUNHO DE DOIS MIL E VINTE E SEIS")},
        {especial("vencimento", 0, 0), S("")}, // names are exact
        {especial("Pular Pagina", 0, 0), S("")},
        // The key source's row: the client's city, not the first city.
        {rotulo, S("EM LONDRINA")},
        {dado("Pedido", "PedidoC", "CodPedido", 0, 0, -3), S("123")},
        {dado("Total", "PedidoC", "TotalPedido", 0, 0, 10, 2), S("  1.234,50")},
        // A text column is not a number: Decimais leaves it.
        {dado("Nome", "Cliente", "Nome", 0, 0, 0, 2), S("ANA")},
        {dado("Documento", "DocuRec", "CODDOCTO", 0, 0), S("55F")},
    };
    for (const Caso &c : casos) {
        LinhaLayout l = c.linha;
        l.selecionado = true;
        const QStringList texto = imprime(dados({l}, {{S("55F"), S("10/06/2026"), S("250,00")}}));
        EXPECT_EQ(texto.value(0).trimmed(), c.esperado.trimmed()) << l.nome.toStdString();
        if (l.nome != QLatin1String("Data por Extenso")) {
            EXPECT_EQ(texto.value(0), c.esperado) << l.nome.toStdString();
        }
    }
}

TEST(Promissorias, PularPaginaEntreNotasELinhaNaoSelecionada)
{
    LinhaLayout pular = especial("Pular Pagina", 2, 0);
    pular.selecionado = true;
    LinhaLayout numero = especial("Numero Duplicata", 0, 0);
    numero.selecionado = true;
    LinhaLayout fora = especial("Vencimento", 5, 20);
    fora.selecionado = false;
    const std::vector<NotaPromissoria> notas = {{S("A"), S("10/04/2026"), S("1,00")},
                                                {S("B"), S("10/05/2026"), S("1,00")}};
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.QtLines = 10;
    ASSERT_TRUE(pf.FIniciaImpressao());
    EXPECT_EQ(PImprimeNotasPromissoria(pf, dados({pular, numero, fora}, notas)), 2);
    pf.PFinaliza();
    // The "Pular Pagina" row's own feeds, each note on its page.
    const QStringList t = pf.textoPreview();
    EXPECT_EQ(t.value(0), S(""));
    EXPECT_EQ(t.value(1), S(""));
    EXPECT_EQ(t.value(2), S("A"));
    EXPECT_TRUE(t.contains(S("B")));
    EXPECT_GT(t.indexOf(S("B")), 3);
    EXPECT_FALSE(t.join(QString()).contains(S("10/04")));
}

TEST(Promissorias, FonteDesconhecidaEErroDeTabulacao)
{
    struct Caso
    {
        const char *tabela, *chave, *mensagem;
    };
    const Caso casos[] = {
        {"CadUsua", "", "Erro na tabulação de Campo: A tabela CadUsua não foi encontrada!"},
        {"Cidades", "Senhas", "Erro na tabulação de Campo: A tabela chave Senhas não foi encontrada!"}};
    for (const Caso &c : casos) {
        LinhaLayout l = dado("Campo", c.tabela, "SENHA", 0, 0);
        l.selecionado = true;
        l.tabelaChave = S(c.chave);
        l.campoChave = S("CODCIDADE");
        impressao::TPrintFast pf;
        pf.Preview = true;
        ASSERT_TRUE(pf.FIniciaImpressao());
        try {
            PImprimeNotasPromissoria(pf, dados({l}, {{S("A"), S("10/04/2026"), S("1,00")}}));
            ADD_FAILURE() << c.tabela;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(c.mensagem));
        }
        pf.PFinaliza();
    }
}
