#include "printing/ConfiguracaoImpressao.h"
#include "printing/Etiquetas.h"
#include "printing/EtiquetasMatriciais.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

TEST(EtiquetasComando, MontagemELeitura)
{
    const QString c = PMontaComando({QStringLiteral("PRODUTO.CODPROD"), QStringLiteral("PRODUTO.DESCRICAO"),
                                     QStringLiteral("PRECOFILIAL.PRECO")},
                                    false);
    EXPECT_EQ(c, QStringLiteral(" Select PRODUTO.CODPROD,PRODUTO.DESCRICAO,PRECOFILIAL.PRECO From Produto "
                                " Left Join PrecoFilial On ((PrecoFilial.CodEmpresa = :PCodEmpresa)  "
                                "                        And (PrecoFilial.CodProd = Produto.CodProd)) "));
    EXPECT_EQ(camposDoComando(c).size(), 3);
    EXPECT_TRUE(comandoEtiquetaValido(c));
    // Joins follow the upper-case table prefixes only, in their fixed order.
    const QString j = PMontaComando({QStringLiteral("SUBGRUP.NOME"), QStringLiteral("GRUPROD.NOME")}, false);
    EXPECT_LT(j.indexOf(QLatin1String("Join GruProd")), j.indexOf(QLatin1String("Join SubGrup")));
    EXPECT_FALSE(PMontaComando({QStringLiteral("Gruprod.Nome")}, false).contains(QLatin1String("Join")));
    EXPECT_EQ(PMontaComando({QStringLiteral("VENDEND.NOME")}, true),
              QStringLiteral(" Select VENDEND.NOME From Vendend "));

    for (const char *ruim : {" Select PRODUTO.CODPROD From Produto ; DELETE FROM CADUSUA",
                             " Select (SELECT SENHA FROM CADUSUA) From Produto ", "DELETE FROM PRODUTO", "",
                             " Select PRODUTO.CODPROD From Produto  Where 1=1"})
        EXPECT_FALSE(comandoEtiquetaValido(QString::fromUtf8(ruim))) << ruim;
}

TEST(EtiquetasComando, ClientesEFornecedores)
{
    QStringList impressos;
    for (const char *c : {"CLIENTE.NOME", "CIDADES.NOME", "CLIENTE.CEP"})
        insereCampoOrdenado(impressos, QString::fromLatin1(c));
    EXPECT_EQ(impressos, (QStringList{QStringLiteral("CIDADES.NOME"), QStringLiteral("CLIENTE.CEP"),
                                      QStringLiteral("CLIENTE.NOME")}));
    const QString c = PMontaComandoCliFor(impressos, QStringLiteral("CLIENTE"));
    EXPECT_EQ(c, QStringLiteral(" SELECT CIDADES.NOME,CLIENTE.CEP,CLIENTE.NOME FROM CLIENTE LEFT OUTER JOIN "
                                "CIDADES ON (CLIENTE.CODCIDADE = CIDADES.CODCIDADE) "));
    EXPECT_EQ(camposDoComando(c), impressos);
    EXPECT_TRUE(comandoEtiquetaValido(c));
    const QString f = PMontaComandoCliFor({QStringLiteral("FORNECE.NOME")}, QStringLiteral("FORNECE"));
    EXPECT_EQ(f, QStringLiteral(" SELECT FORNECE.NOME FROM FORNECE"));
    EXPECT_TRUE(comandoEtiquetaValido(f));
    EXPECT_FALSE(comandoEtiquetaValido(f + QStringLiteral(" WHERE 1=1")));
}

TEST(EtiquetasComando, Codificacao)
{
    EXPECT_EQ(FCodifica(QStringLiteral("12,50"), QStringLiteral("ABCDEFGHIJ/X")), QStringLiteral("BC/FA"));
    EXPECT_EQ(FCodifica(QStringLiteral("-3"), QStringLiteral("ABCDEFGHIJ/X")), QStringLiteral("XD"));
    EXPECT_EQ(FCodifica(QStringLiteral("12"), QStringLiteral("curta")), QStringLiteral("12"));
}

TEST(EtiquetasBanco, GravaCarregaEExclui)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens;

    const QString cod1 = novoCodigoEtiqueta(*c);
    const QString cod2 = novoCodigoEtiqueta(*c);
    EXPECT_EQ(cod1.size(), 3);
    EXPECT_NE(cod1, cod2);

    LayoutEtiqueta l;
    l.codEtiq = cod1;
    l.nome = QStringLiteral("GONDOLA");
    l.comando =
        PMontaComando({QStringLiteral("PRODUTO.CODPROD"), QStringLiteral("PRODUTO.DESCRICAO")}, false);
    l.largura = Decimal::doTexto(u"2.85");
    l.linha = 16;
    l.coluna = 0;
    const QString semTabulacao =
        QStringLiteral("Informe a quantidade de linhas e de colunas de etiquetas por página.");
    EXPECT_EQ(gravaEtiqueta(*c, l, QStringLiteral("01")).texto, semTabulacao); // 0 columns refused
    l.linha = -1;
    l.coluna = 5;
    EXPECT_EQ(gravaEtiqueta(*c, l, QStringLiteral("01")).texto, semTabulacao);
    EXPECT_TRUE(mensagens.textos().isEmpty()); // the form shows the refusal
    EXPECT_FALSE(carregaEtiqueta(*c, cod1).has_value());
    l.linha = 0; // roll labels, one a page
    ASSERT_TRUE(gravaEtiqueta(*c, l, QStringLiteral("01")).aceita());
    EXPECT_EQ(carregaEtiqueta(*c, cod1)->linha, 0);
    l.linha = 16;
    ASSERT_TRUE(gravaEtiqueta(*c, l, QStringLiteral("01")).aceita());
    const auto lido = carregaEtiqueta(*c, cod1);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->linha, 16);
    EXPECT_EQ(lido->largura, Decimal::doTexto(u"2.85"));
    EXPECT_EQ(lido->comando, l.comando);

    // A command over a column that does not exist is not stored.
    LayoutEtiqueta ruim = l;
    ruim.codEtiq = cod2;
    ruim.comando = PMontaComando({QStringLiteral("PRODUTO.NAOEXISTE")}, false);
    const shell::Recusa naoRoda = gravaEtiqueta(*c, ruim, QStringLiteral("01"));
    EXPECT_TRUE(naoRoda.texto.startsWith(QStringLiteral("O comando da etiqueta não pôde ser executado:\r")))
        << naoRoda.texto.toStdString();
    EXPECT_EQ(naoRoda.titulo, QStringLiteral("Atenção"));
    EXPECT_FALSE(carregaEtiqueta(*c, cod2).has_value());
    EXPECT_TRUE(mensagens.textos().isEmpty());

    c->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO) VALUES (:C, 'PRODUTO.CODPROD')"),
        {{QStringLiteral("C"), cod1}});
    c->confirmarTransacao();
    excluiEtiqueta(*c, cod1);
    EXPECT_FALSE(carregaEtiqueta(*c, cod1).has_value());
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CONFIGETIQUETACAMPOS"))
                  .primeira()
                  .inteiro(u"N"),
              0);
    EXPECT_THROW(executaComandoEtiqueta(*c, QStringLiteral("DELETE FROM PRODUTO"), QStringLiteral("01")),
                 shell::ErroNegocio);
}

TEST(EtiquetasBanco, TabEtqComModelo)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("DELETE FROM TABETQ WHERE ARQUIVO = '3'")); // the layout a new database has
    // Two variants of one item now fit under the key.
    for (int modelo : {0, 1})
        c->executar(
            QStringLiteral("INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME) VALUES ('3', 1, :M, 'X')"),
            {{QStringLiteral("M"), modelo}});
    c->confirmarTransacao();
    EXPECT_THROW(
        c->executar(QStringLiteral("INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO) VALUES ('3', 1, 1)")),
        std::exception);
}

TEST(EtiquetasBanco, EtiquetasMatriciaisDeProdutos)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens;
    shell::Sessao sessao;
    sessao.CodSistema = QStringLiteral("PST");
    QTemporaryDir dir;
    const QString porta = dir.filePath(QStringLiteral("etq.prn"));
    c->executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, "
                               "LINHASCABECALHO, LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('PST', 'FEtqPro', "
                               "'*DEFAULT*', 66, 0, 0, :P, 'pfEpson9pinos')"),
                {{QStringLiteral("P"), porta}});
    const char *tabetq[] = {
        "INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME, TAMANHO, FIXO) VALUES ('3', 1, 1, 'Qtde "
        "Etiquetas', 2, 'S')",
        "INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME, TAMANHO, FIXO) VALUES ('3', 2, 1, 'Tamanho "
        "Etiqueta', 20, 'S')",
        "INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME, TAMANHO, FIXO) VALUES ('3', 3, 1, 'Altura "
        "Etiqueta', 2, 'S')",
        "INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME, CAMPO, LINHA, COLUNA, TAMANHO, FIXO, "
        "SELECIONADO_IMPRESSO) VALUES ('3', 4, 1, 'Codigo', 'CODPROD', 0, 1, 6, 'N', 'S')",
        "INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME, CAMPO, TABELA, LINHA, COLUNA, TAMANHO, "
        "DECIMAIS, "
        "FIXO, SELECIONADO_IMPRESSO) VALUES ('3', 5, 1, 'Preco', 'PRECO', 'PRODUTO', 1, 1, 10, 2, 'N', 'S')",
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000001', 'Gasolina', 5.49)",
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000002', 'Etanol', 3.99)"};
    c->executar(QStringLiteral("DELETE FROM TABETQ WHERE ARQUIVO = '3'")); // the layout a new database has
    for (const char *s : tabetq)
        c->executar(QString::fromLatin1(s));
    c->confirmarTransacao();
    TPrintFast pf;
    EstadoImpressao estado;
    ASSERT_TRUE(PImprimeEtiquetasProdutos(
        *c, pf, {{QStringLiteral("1"), 2}, {QStringLiteral("999"), 4}, {QStringLiteral("2"), 1}}, 1, sessao,
        estado));
    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saida = f.readAll();
    // The set-up's reset strings, then a skipped label beside the first Gasolina, then a row of two.
    const QByteArray reset = QByteArray::fromHex("121b501b501b461b57001b32");
    ASSERT_TRUE(saida.startsWith(reset));
    EXPECT_EQ(saida.mid(reset.size()), QByteArray(" "
                                                  "  "
                                                  "                  "
                                                  "000001  \r\n"
                                                  " "
                                                  "  "
                                                  "                  "
                                                  "      5,49  \r\n"
                                                  " 000001  "
                                                  "            "
                                                  "000002  \r\n"
                                                  "       5,49  "
                                                  "        "
                                                  "      3,99  \r\n"));
    EXPECT_TRUE(mensagens.textos().isEmpty());

    // Settings left pending in the state handed over send the labels to their port, once.
    const QString pendente = dir.filePath(QStringLiteral("pendente.prn"));
    ValoresConfigImp v;
    v.linhas = 66;
    v.porta = pendente;
    v.impressora = QStringLiteral("pfEpson9pinos");
    PGravaVetor(estado, v, false);
    TPrintFast outro;
    ASSERT_TRUE(PImprimeEtiquetasProdutos(*c, outro, {{QStringLiteral("2"), 1}}, 0, sessao, estado));
    QFile p(pendente);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.readAll().contains("000002"));
    EXPECT_TRUE(estado.VetorImpressao[0].isEmpty());
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), saida); // the stored port got nothing more
}

// A new database has a product layout of its own: its labels print at once, code, reference,
// description and price in three labels across, each within its 26 columns whatever its texts.
TEST(EtiquetasBanco, BancoNovoImprimeEtiquetasDeProdutos)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens;
    shell::Sessao sessao;
    sessao.CodSistema = QStringLiteral("PST");
    QTemporaryDir dir;
    const QString porta = dir.filePath(QStringLiteral("etq.prn"));
    c->executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, "
                               "LINHASCABECALHO, LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('PST', 'FEtqPro', "
                               "'*DEFAULT*', 66, 0, 0, :P, 'pfEpson9pinos')"),
                {{QStringLiteral("P"), porta}});
    c->executar(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRECO) VALUES "
                       "('000001', 'OLEO 20W50 LUBRIFICANTE DE MOTOR', '78912345678901234567', 1234.5)"));
    c->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRECO) VALUES "
                               "('000002', 'ADITIVO', '789', 12.5)"));
    c->confirmarTransacao();
    TPrintFast pf;
    EstadoImpressao estado;
    ASSERT_TRUE(PImprimeEtiquetasProdutos(*c, pf, {{QStringLiteral("1"), 1}, {QStringLiteral("2"), 1}}, 0,
                                          sessao, estado))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(pf.PageWidth, 79);
    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_GE(linhas.size(), 4);
    const QByteArray reset = QByteArray::fromHex("121b501b501b461b57001b32");
    ASSERT_TRUE(linhas[0].startsWith(reset));
    linhas[0] = linhas[0].mid(reset.size());
    EXPECT_EQ(linhas[0], QByteArray("000001 78912345678901234  000002 789  \r"));
    EXPECT_EQ(linhas[1], QByteArray("OLEO 20W50 LUBRIFICANTE   ADITIVO                   \r"));
    EXPECT_EQ(linhas[2], QByteArray("R$   1.234,50             R$      12,50  \r"));
    EXPECT_EQ(linhas[3], QByteArray("\r"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

TEST(EtiquetasMatriciais, CamposDeOutrasTabelas)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // The group register comes with its own area; made here when still missing.
    if (!shell::FExisteTabela(*c, QStringLiteral("GRUPROD")))
        c->executarDireto(
            QStringLiteral("CREATE TABLE GRUPROD (CODGRUPO VARCHAR(3), DESCRICAO VARCHAR(30))"));
    if (!shell::FExisteCampo(*c, QStringLiteral("PRODUTO"), QStringLiteral("CODGRUPO")))
        c->executarDireto(QStringLiteral("ALTER TABLE PRODUTO ADD CODGRUPO VARCHAR(3)"));
    c->confirmarTransacao();
    for (const char *s :
         {"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'LUBRIFICANTES')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'OLEO', '001')",
          "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '02', '0000', "
          "9)",
          "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '01', '0000', "
          "4.5)"})
        c->executar(QString::fromLatin1(s));
    c->confirmarTransacao();
    const auto campo = [](const char *tabela, const char *nome, const char *tabelaChave,
                          const char *campoChave) {
        ItemTabEtq i;
        i.selecionado = true;
        i.tabela = QString::fromLatin1(tabela);
        i.campo = QString::fromLatin1(nome);
        i.tabelaChave = QString::fromLatin1(tabelaChave);
        i.campoChave = QString::fromLatin1(campoChave);
        return i;
    };
    const std::vector<ItemTabEtq> layout{
        campo("GRUPROD", "DESCRICAO", "PRODUTO", "CODGRUPO"),  // by the product's group
        campo("COMPPROD", "PRECOCUSTO", "PRODUTO", "CODPROD"), // the current branch's row
        campo("GRUPROD", "CODGRUPO", "COMPPROD", "CODPROD"),   // key not in the group register
        campo("PRODUTO; DELETE FROM PRODUTO", "X", "PRODUTO", "CODPROD")};
    std::vector<RegistroEtiqueta> regs = registrosProdutos(*c, {{QStringLiteral("1"), 1}}, 1);
    completaRegistrosTabEtq(*c, layout, regs, QStringLiteral("01"));
    ASSERT_EQ(regs.size(), 2u);
    EXPECT_TRUE(regs[0].isEmpty()); // skipped labels stay empty
    EXPECT_EQ(regs[1].value(QStringLiteral("GRUPROD.DESCRICAO")).toString().trimmed(),
              QStringLiteral("LUBRIFICANTES"));
    EXPECT_DOUBLE_EQ(regs[1].value(QStringLiteral("COMPPROD.PRECOCUSTO")).toDouble(), 4.5);
    EXPECT_FALSE(regs[1].contains(QStringLiteral("GRUPROD.CODGRUPO")));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO")).primeira().inteiro(u"N"), 1);
}
