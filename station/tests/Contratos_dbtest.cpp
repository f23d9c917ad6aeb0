#include "shell/cadastro/Grade.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "station/CelulasProduto.h"
#include "station/ContratosCombustivel.h"
#include "station/PrecoPromSegmento.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Clients 00000001 and 00000002, term 001, fuel group 01 with diesel 000001 (R$ 5,899) and
// petrol 000002 (R$ 1.250,5), the oil 000003 of group 02, segments 001 and 002.
class ContratosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETA FRETES')",
              "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS')",
              "INSERT INTO PARAPESQ (CHAVE1) VALUES ('Código Produto')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000001', 'DIESEL', "
              "'01', 5.899, 'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000002', "
              "'GASOLINA', '01', 1250.5, 'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000003', 'OLEO', "
              "'02', 30, 'S')",
              "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'TRANSPORTADORAS')",
              "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('002', 'TAXIS')"})
            cx->executar(QString::fromUtf8(sql));
    }

    ContratoAbastecimento contrato(const char *cliente = "00000001") const
    {
        ContratoAbastecimento c;
        c.codCliente = QLatin1String(cliente);
        c.dataAut = QDate(2026, 12, 1);
        c.tipoPagto = TipoPagamento::Prazo;
        c.codPrazo = QStringLiteral("1");
        return c;
    }

    int conta(const QString &sql) { return int(cx->consultar(sql).primeira().inteiro(u"N")); }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST(CelulasContrato, Placas)
{
    struct Caso
    {
        const char *digitado, *placa, *mensagem;
    };
    const QStringList outras{QStringLiteral("XYZ-9876")};
    for (const Caso &c :
         {Caso{"abc1234", "ABC-1234", ""}, Caso{"ABC-1234", "ABC-1234", ""}, Caso{"ABCD123", "ABC-D123", ""},
          Caso{"AB-1234", "AB-1234", "Placa inválida!"}, Caso{"ABC12345", "ABC12345", "Placa inválida!"},
          Caso{"  ", "", "A placa não pode ficar em branco!"},
          Caso{"xyz9876", "XYZ-9876", "A placa XYZ-9876 já exite na lista!"}}) {
        SCOPED_TRACE(c.digitado);
        const PlacaDigitada p = FFormataPlaca(QLatin1String(c.digitado), outras);
        EXPECT_EQ(p.placa, QLatin1String(c.placa));
        teste::confereRecusa(p, {c.mensagem, shell::TipoMensagem::Informacao, "Informação", "GridPlacas"});
    }
}

TEST(CelulasContrato, PrecosEMaximos)
{
    struct Caso
    {
        const char *texto, *mascara, *resultado, *mensagem;
    };
    for (const Caso &c :
         {Caso{"2,5", "0.000", "2,500", ""},
          Caso{"0", "0.000", "1,000", "O Preço Promocional deve ser maior que 0!"},
          Caso{"abc", "0.000", "1,000", "Valor Inválido!"}, Caso{"", "0.000", "1,000", "Valor Inválido!"},
          // A segment's price with thousands reads back as it is shown.
          Caso{"1.250,000", "###,##0.000", "1.250,000", ""},
          Caso{"1250,5", "###,##0.000", "1.250,500", ""}}) {
        SCOPED_TRACE(c.texto);
        const CelulaNumero r =
            FCelulaPreco(QLatin1String(c.texto), QLatin1String(c.mascara), QStringLiteral("1,000"));
        EXPECT_EQ(r.celula, QLatin1String(c.resultado));
        teste::confereRecusa(r, {c.mensagem, shell::TipoMensagem::Informacao, "Informação"});
    }
    EXPECT_EQ(FCelulaPreco(QStringLiteral("0"), QStringLiteral("###,##0.000"), QStringLiteral("1,00")).celula,
              S("1,00"));
    struct CasoMax
    {
        const char *texto;
        ListaProdutos lista;
        bool quantidade;
        const char *resultado, *mensagem;
    };
    for (const CasoMax &c : {CasoMax{"", ListaProdutos::PrecoCliente, true, "0,000", ""},
                             CasoMax{"-1", ListaProdutos::PrecoCliente, true, "0,000",
                                     "A Quantidade Máxima não pode ser menor que zero!"},
                             CasoMax{"-1", ListaProdutos::PrecoCliente, false, "0,000",
                                     "Valor Máximo não pode ser menor que zero!"},
                             CasoMax{"x", ListaProdutos::PrecoCliente, true, "0,000", "Valor Inválido!"},
                             CasoMax{"-1", ListaProdutos::Autorizados, true, "1,000",
                                     "A Quantidade Máxima tem que ser maior que zero!"},
                             CasoMax{"-1", ListaProdutos::Autorizados, false, "1,000",
                                     "Valor Máximo tem que ser maior que zero!"},
                             CasoMax{"x", ListaProdutos::Autorizados, false, "1,000", "Valor Inválido!"},
                             CasoMax{"100", ListaProdutos::Autorizados, false, "100,000", ""}}) {
        SCOPED_TRACE(c.texto);
        const CelulaNumero r = FCelulaMaximo(QLatin1String(c.texto), c.lista, c.quantidade);
        EXPECT_EQ(r.celula, QLatin1String(c.resultado));
        teste::confereRecusa(r, {c.mensagem, shell::TipoMensagem::Informacao, "Informação"});
    }
    EXPECT_EQ(FValorCelula(QStringLiteral("1.250,000")), D("1250"));
}

TEST(CelulasContrato, LinhasDaGrade)
{
    shell::LinhasGrade linhas{{S("Código"), S("Produto"), S("Preço"), S("Qtd."), S("Vlr.")},
                              {S("000001"), S("DIESEL"), S("5,000"), S("1,000"), S("2,000")},
                              {S("000002"), S("GASOLINA"), S("6,000"), S("3,000"), S("4,000")},
                              {S("000003"), S("ETANOL"), S("4,000"), S("5,000"), S("6,000")}};
    PExcluiLinhaGrade(linhas, 2);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[2], (QStringList{S("000003"), S("ETANOL"), S("4,000"), S("5,000"), S("6,000")}));
    PExcluiLinhaGrade(linhas, 1);
    PExcluiLinhaGrade(linhas, 1); // the only row left is blanked, not removed
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1], (QStringList{S(""), S(""), S(""), S(""), S("")}));
}

TEST_F(ContratosTest, ProdutoDaCelulaPorLista)
{
    const shell::LinhasGrade linhas{{S("Código"), S("Produto"), S("Preço Prom.")},
                                    {S("000001"), S("DIESEL"), S("5,000")},
                                    {S(""), S(""), S("9,999")}};
    // A client's price keeps what was typed; a segment's takes the product's.
    ProdutoDaCelula p =
        FProdutoDaCelula(*cx, S("2"), ListaProdutos::PrecoCliente, S("01"), linhas, 2, S("9,999"));
    EXPECT_EQ(p.codigo, S("000002"));
    EXPECT_EQ(p.descricao, S("GASOLINA"));
    EXPECT_FALSE(p.preco.has_value());
    p = FProdutoDaCelula(*cx, S("000002"), ListaProdutos::PrecoSegmento, S("01"), linhas, 2, S("9,999"));
    EXPECT_EQ(p.preco, std::optional<QString>(S("1.250,500")));
    p = FProdutoDaCelula(*cx, S("000003"), ListaProdutos::PrecoCliente, S("01"), linhas, 2, S(""));
    EXPECT_EQ(p.preco, std::optional<QString>(S("30,000")));
    struct Caso
    {
        const char *codigo;
        ListaProdutos lista;
        const char *grupo, *mensagem;
    };
    for (const Caso &c :
         {Caso{"000003", ListaProdutos::PrecoSegmento, "01",
               "Nesta operação só serão aceitos produtos do grupo 01 !"},
          Caso{"000003", ListaProdutos::PrecoSegmento, "",
               "O grupo de combustíveis desta filial não está configurado: informe-o no campo \"Grupo de "
               "Combustíveis\" dos parâmetros do posto (página Geral)!"},
          Caso{"000001", ListaProdutos::Autorizados, "01",
               "Nesta operação só serão aceitos produtos que não pertencem ao grupo de combustíveis!"},
          Caso{"000001", ListaProdutos::PrecoCliente, "01", "O código 000001 já exite na lista!"},
          Caso{"999999", ListaProdutos::PrecoCliente, "01", "Produto não cadastrado!"}}) {
        SCOPED_TRACE(c.codigo);
        const ProdutoDaCelula r =
            FProdutoDaCelula(*cx, QLatin1String(c.codigo), c.lista, QLatin1String(c.grupo), linhas, 2, S(""));
        teste::confereRecusa(r, {c.mensagem, shell::TipoMensagem::Informacao, "Informação"});
        EXPECT_TRUE(r.codigo.isEmpty());
        EXPECT_FALSE(r.preco.has_value());
    }
}

TEST_F(ContratosTest, VerificacoesDoOk)
{
    QString codigo, nome;
    EXPECT_EQ(FValidaClienteContrato(*cx, S(" "), shell::ModoTela::Inclusao, codigo, nome),
              S("O campo cliente não pode ficar em branco !"));
    EXPECT_EQ(FValidaClienteContrato(*cx, S("9"), shell::ModoTela::Inclusao, codigo, nome),
              S("Cliente não cadastrado !"));
    EXPECT_EQ(FValidaClienteContrato(*cx, S("1"), shell::ModoTela::Alteracao, codigo, nome),
              S("Cliente não foi autorizado !"));
    EXPECT_EQ(FValidaClienteContrato(*cx, S("1"), shell::ModoTela::Inclusao, codigo, nome), QString());
    EXPECT_EQ(codigo, S("00000001"));
    EXPECT_EQ(nome, S("TRANSPORTES ALFA"));
    PGravaContrato(*cx, sessao, contrato(), true);
    EXPECT_EQ(FValidaClienteContrato(*cx, S("1"), shell::ModoTela::Inclusao, codigo, nome),
              S("Cliente já foi autorizado !"));

    struct Caso
    {
        TipoPagamento tipo;
        const char *prazo;
        int dia;
        bool quinzenal, vale;
        const char *limite, *mensagem, *campo;
    };
    for (const Caso &c : {
             Caso{TipoPagamento::DiaFixoMes, "", 15, true, false, "0", "", ""},
             Caso{TipoPagamento::DiaFixoMes, "", 16, true, false, "0",
                  "O dia do vencimento tem que ser menor que quinze!", "DIAVENC"},
             Caso{TipoPagamento::DiaFixoMes, "", 31, false, false, "0", "", ""},
             Caso{TipoPagamento::DiaFixoMes, "", 32, false, false, "0",
                  "O dia do vencimento tem que ser menor que trinta e um!", "DIAVENC"},
             Caso{TipoPagamento::Prazo, "", 1, false, true, "0",
                  "para utilizar vale adiantamento é necessário cadastrar um prazo de pagamento!", "VALE"},
             Caso{TipoPagamento::Prazo, "", 1, false, false, "0",
                  "Codigo do prazo não pode ficar em branco !", "PRAZO"},
             Caso{TipoPagamento::Prazo, "9", 1, false, false, "0", "Codigo do prazo não cadastrado !",
                  "PRAZO"},
             Caso{TipoPagamento::Prazo, "1", 1, false, false, "10",
                  "Favor marcar a opção \"Utiliza vale adiantamento\"!", "LIMITE"},
             Caso{TipoPagamento::Prazo, "1", 1, false, true, "0", "", ""},
             Caso{TipoPagamento::DiaFixoSemanal, "", 0, false, false, "0", "", ""},
         }) {
        ContratoAbastecimento k = contrato();
        k.tipoPagto = c.tipo;
        k.codPrazo = QLatin1String(c.prazo);
        k.diaVenc = c.dia;
        k.quinzenal = c.quinzenal;
        k.usaVale = c.vale;
        k.limiteVale = D(c.limite);
        QString campo;
        EXPECT_EQ(FValidaContrato(*cx, k, campo), QString::fromUtf8(c.mensagem)) << c.dia << c.prazo;
        EXPECT_EQ(campo, QLatin1String(c.campo)) << c.dia << c.prazo;
    }
}

TEST_F(ContratosTest, GravaLeEExcluiOContratoInteiro)
{
    ContratoAbastecimento c = contrato();
    c.exigeAut = c.ctf = true;
    c.placas = {{S("ABC-1234"), S("CAMINHAO")}, {S("DEF-5678"), S("")}};
    c.precos = {{S("000001"), S(""), D("5.5"), D("0"), D("0")},
                {S("000002"), S(""), D("1250.5"), D("100"), D("0")}};
    PGravaContrato(*cx, sessao, c, true);
    // A second client's lists must survive the first one's rewrite.
    ContratoAbastecimento outro = contrato("00000002");
    outro.placas = {{S("ZZZ-0001"), S("")}};
    PGravaContrato(*cx, sessao, outro, true);

    auto lido = FLeContrato(*cx, S("00000001"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->nomeCliente, S("TRANSPORTES ALFA"));
    EXPECT_TRUE(lido->exigeAut);
    EXPECT_FALSE(lido->exigeKm);
    EXPECT_EQ(lido->codPrazo, S("001"));
    ASSERT_EQ(lido->precos.size(), 2u);
    EXPECT_EQ(lido->precos[1].preco, D("1250.5"));
    EXPECT_EQ(lido->precos[1].quantMax, D("100"));
    // Off switches are null, never "N".
    EXPECT_EQ(
        conta(S("SELECT COUNT(*) AS N FROM CLIENTEAUT WHERE EXIGEKM IS NULL AND CODCLIENTE = '00000001'")),
        1);

    // From pattern 1 to a fixed day: the term is emptied; back to a term, the day stays.
    lido->tipoPagto = TipoPagamento::DiaFixoMes;
    lido->diaVenc = 0; // day 0 is day 1
    lido->placas.pop_back();
    PGravaContrato(*cx, sessao, *lido, false);
    lido = FLeContrato(*cx, S("00000001"));
    EXPECT_EQ(lido->codPrazo, QString());
    EXPECT_EQ(lido->diaVenc, 1);
    EXPECT_EQ(lido->placas.size(), 1u);
    lido->tipoPagto = TipoPagamento::Prazo;
    lido->codPrazo = S("001");
    lido->diaVenc = 20;
    PGravaContrato(*cx, sessao, *lido, false);
    EXPECT_EQ(FLeContrato(*cx, S("00000001"))->diaVenc, 1);

    // A failure half-way (a repeated plate) leaves the contract as it was.
    ContratoAbastecimento ruim = *FLeContrato(*cx, S("00000001"));
    ruim.placas = {{S("AAA-0001"), S("")}, {S("AAA-0001"), S("")}};
    try {
        PGravaContrato(*cx, sessao, ruim, false);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar o contrato do cliente:\r")));
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(FLeContrato(*cx, S("00000001"))->placas.size(), 1u);
    EXPECT_EQ(FLeContrato(*cx, S("00000001"))->placas[0].placa, S("ABC-1234"));

    PExcluiContrato(*cx, S("00000001"));
    EXPECT_FALSE(FLeContrato(*cx, S("00000001")));
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM CLIENTEPROM")), 0);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM CLIENTEPLACA")), 1); // the other client's
    EXPECT_THROW(PExcluiContrato(*cx, S(" ")), shell::ErroNegocio);
    EXPECT_THROW(PGravaContrato(*cx, sessao, contrato(""), true), shell::ErroNegocio);
}

TEST_F(ContratosTest, ListaRelatorioEConsultaCF)
{
    ContratoAbastecimento a = contrato();
    a.notinhas = true;
    a.placas = {{S("ABC-1234"), S("CAMINHAO")}};
    PGravaContrato(*cx, sessao, a, true);
    ContratoAbastecimento b = contrato("00000002");
    b.dataAut = QDate(2026, 11, 1);
    b.cartaFrete = true; // freight letters only
    PGravaContrato(*cx, sessao, b, true);

    const auto lista = FListaContratos(*cx, QDate(2026, 1, 1), QDate(2026, 12, 31));
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].codCliente, S("00000002")); // by date
    EXPECT_EQ(FListaContratos(*cx, QDate(2026, 12, 1), QDate(2026, 12, 31)).size(), 1u);

    const shell::PedidoLista p = FRelatorioContratos(*cx, sessao, QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(p.largura, 100);
    QStringList textos;
    for (const shell::LinhaLista &l : p.linhas)
        for (const auto &[col, t] : l.textos)
            textos << QString::number(col) + QLatin1Char(':') + t;
    EXPECT_TRUE(textos.contains(S("0:CLIENTE: 00000002 - BETA FRETES")));
    EXPECT_TRUE(textos.contains(S("0:SEM PLACAS CADASTRADAS")));
    EXPECT_TRUE(textos.contains(S("20:CAMINHAO")));

    // Freight letters alone never list a client; the name part is bound, a quote is just a letter.
    const auto nomes = [&](const char *parte, const char *codigo, bool carta) {
        QStringList n;
        for (const db::Linha &l :
             FConsultaClientesCF(*cx, QLatin1String(parte), QLatin1String(codigo), carta))
            n << l.texto(u"CODCLI").trimmed();
        return n;
    };
    EXPECT_EQ(nomes("", "", false), QStringList{S("00000001")});
    EXPECT_EQ(nomes("", "", true), QStringList());
    EXPECT_EQ(nomes("trans", "", false), QStringList{S("00000001")});
    EXPECT_EQ(nomes("", "1", false), QStringList{S("00000001")});
    EXPECT_EQ(nomes("' OR 1=1 --", "", false), QStringList());
    EXPECT_EQ(nomes("%", "", false), QStringList());
}

TEST_F(ContratosTest, PrecosPorSegmento)
{
    QString codigo;
    EXPECT_EQ(FValidaSegmentoProm(*cx, S(""), shell::ModoTela::Inclusao, codigo),
              S("O segmento não pode ficar em branco !"));
    EXPECT_EQ(FValidaSegmentoProm(*cx, S("9"), shell::ModoTela::Inclusao, codigo),
              S("Segmento não cadastrado !"));
    EXPECT_EQ(FValidaSegmentoProm(*cx, S("1"), shell::ModoTela::Consulta, codigo),
              S("Não existem preços promocionais cadastrados para este segmento!"));
    EXPECT_EQ(FValidaSegmentoProm(*cx, S("1"), shell::ModoTela::Inclusao, codigo), QString());
    EXPECT_EQ(codigo, S("001"));
    EXPECT_THROW(PGravaPrecosSegmento(*cx, S("001"), {{S(""), S(""), D("0")}}), shell::ErroNegocio);
    EXPECT_THROW(PGravaPrecosSegmento(*cx, S(""), {{S("000001"), S(""), D("1")}}), shell::ErroNegocio);
    PGravaPrecosSegmento(*cx, S("001"),
                         {{S("000001"), S(""), FValorCelula(S("1.250,000"))}, {S(""), S(""), D("0")}});
    PGravaPrecosSegmento(*cx, S("002"), {{S("000002"), S(""), D("4.5")}});
    EXPECT_EQ(FValidaSegmentoProm(*cx, S("1"), shell::ModoTela::Inclusao, codigo),
              S("Já existem preços promocionais cadastrados para este segmento!"));
    auto precos = FLePrecosSegmento(*cx, S("001"));
    ASSERT_EQ(precos.size(), 1u);
    EXPECT_EQ(precos[0].descricao, S("DIESEL"));
    EXPECT_EQ(precos[0].preco, D("1250"));
    // Shown and read back unchanged.
    const CelulaNumero mostrado = FCelulaPreco(S("1250"), S("###,##0.000"), S("1,00"));
    EXPECT_EQ(mostrado.celula, S("1.250,000"));
    EXPECT_EQ(FValorCelula(mostrado.celula), D("1250"));

    // A failure half-way (a price of 0) leaves the old list.
    EXPECT_THROW(
        PGravaPrecosSegmento(*cx, S("001"), {{S("000002"), S(""), D("2")}, {S("000001"), S(""), D("0")}}),
        shell::ErroNegocio);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(FLePrecosSegmento(*cx, S("001"))[0].codProd, S("000001"));

    // A segment no longer registered keeps its prices, without a description.
    cx->executar(S("DELETE FROM CADSEGM WHERE CODSEGMENTO = '002'"));
    const auto segs = FSegmentosComPreco(*cx);
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[1].descricao, QString());
    const shell::PedidoLista p = FRelatorioPrecosSegmento(*cx, sessao);
    EXPECT_EQ(p.titulo1, S("Relatorio de Preços Promocionais"));
    EXPECT_EQ(p.largura, 101);
    PExcluiPrecosSegmento(*cx, S("001"));
    EXPECT_EQ(FSegmentosComPreco(*cx).size(), 1u);
    EXPECT_THROW(PExcluiPrecosSegmento(*cx, S(" ")), shell::ErroNegocio);
}

} // namespace
