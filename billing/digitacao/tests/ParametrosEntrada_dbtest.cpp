#include "billing/digitacao/ParametrosEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include <QFile>

using faturamento::FConectarBDAtivo;
using faturamento::FCriaEntrada;

namespace {

class ParametrosEntrada : public teste::BancoEntrada
{
protected:
    faturamento::ParametrosEntrada cria() { return FCriaEntrada(*cx, sessao, pasta.path()); }
    void caminhoDir(const QByteArray &conteudo)
    {
        QFile f(pasta.filePath(S("Caminho.Dir")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    void layout(const char *filial, const char *fixo, const char *selecionado, int posicao)
    {
        exec(S("INSERT INTO TABULANFEMP (CODEMPRESA, SERIE, POSICAO, FIXO, SELECIONADO_IMPRESSO) VALUES (:E, "
               "'U', "
               ":P, :F, :S)"),
             {{S("E"), QString::fromLatin1(filial)},
              {S("P"), std::int64_t(posicao)},
              {S("F"), QString::fromLatin1(fixo)},
              {S("S"), QString::fromLatin1(selecionado)}});
    }
};

TEST_F(ParametrosEntrada, LayoutDaNotaDaFilialOuOGeral)
{
    EXPECT_EQ(cria().tabelaLayoutNf, S("TABULANF"));
    layout("02", "N", "S", 1); // another branch's
    layout("01", "S", "S", 2); // a fixed field
    layout("01", "N", "N", 3); // not selected
    EXPECT_EQ(cria().tabelaLayoutNf, S("TABULANF"));
    layout("01", "N", "S", 4);
    EXPECT_EQ(cria().tabelaLayoutNf, S("TABULANFEMP"));
}

TEST_F(ParametrosEntrada, CaminhoDirConectarBD)
{
    const std::pair<const char *, bool> casos[] = {
        {"servidor:/dados/corvane.fdb\n", false},
        {"servidor:/dados/corvane.fdb", false},
        {"servidor:/dados/corvane.fdb\nCONECTARBD=S\n", true},
        {"servidor:/dados/corvane.fdb\r\nCONECTARBD=S\r\n", true},
        {"servidor:/dados/corvane.fdb\nconectarbd=s\n", false},
        {"servidor:/dados/corvane.fdb\nCONECTARBD=N\n", false},
    };
    QString erro;
    EXPECT_FALSE(FConectarBDAtivo(pasta.filePath(S("Caminho.Dir")), erro)); // no file
    for (const auto &[conteudo, esperado] : casos) {
        SCOPED_TRACE(conteudo);
        caminhoDir(conteudo);
        EXPECT_EQ(FConectarBDAtivo(pasta.filePath(S("Caminho.Dir")), erro), esperado);
        EXPECT_TRUE(erro.isEmpty());
        EXPECT_EQ(cria().conectarBDAtivo, esperado);
    }
}

TEST_F(ParametrosEntrada, SerialLongoAPartirDe31)
{
    const std::pair<int, bool> casos[] = {{0, false}, {30, false}, {31, true}, {40, true}};
    for (const auto &[tamanho, longo] : casos) {
        SCOPED_TRACE(tamanho);
        parametro("PARAFAT", "TAMANHOSERIAL", db::Valor(std::int64_t(tamanho)));
        EXPECT_EQ(cria().serialLongo, longo);
    }
}

TEST_F(ParametrosEntrada, OperacoesDoUsuario)
{
    operacao("002", "A");
    operacao("003", "D");
    operacao("004", "5");              // not a type of the entry
    operacao("005", "2", "5102", "N"); // inactive
    exec(
        "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('006', 'SEM ATIVO', '1', '5933')");
    auto codigos = [](const faturamento::ParametrosEntrada &p) {
        QStringList c;
        for (const auto &op : p.operacoes)
            c << op.codigo();
        c.sort();
        return c;
    };
    EXPECT_EQ(codigos(cria()), (QStringList{S("001"), S("002"), S("003"), S("006")}));
    exec("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('JOAO', '002')");
    exec("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('JOAO', '004')");
    exec("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('OUTRO', '001')");
    EXPECT_EQ(codigos(cria()), QStringList{S("002")});
}

TEST_F(ParametrosEntrada, LiquidaDocAVistaSoSNOu2)
{
    const std::pair<const char *, const char *> casos[] = {
        {"", "S"}, {"N", "N"}, {"2", "2"}, {"3", "S"}, {"S", "S"}};
    for (const auto &[valor, esperado] : casos) {
        SCOPED_TRACE(valor);
        parametro("PARACAD", "LIQUIDARDOCAVISTAREC", valor);
        EXPECT_EQ(cria().liquidaDocAVista, S(esperado));
    }
}

TEST_F(ParametrosEntrada, BoletoSemCarteiraAvisa)
{
    parametro("PARAFAT", "IMPBOLETAAPOSFATURAR", "S");
    parametro("PARAFAT", "TIPOIMPBOLETA", "B");
    parametro("PARAFAT", "BANCOCARTBOLETANF", "237");
    const auto p = cria();
    EXPECT_FALSE(p.imprimeBoletoAposFaturar);
    ASSERT_EQ(p.avisos.size(), 1u);
    EXPECT_TRUE(p.avisos.front().texto.startsWith(S("O parâmetro para imprimir boleto após a nota fiscal")));
    parametro("PARAFAT", "BANCOCARTBOLETANF", "23712345678");
    EXPECT_TRUE(cria().imprimeBoletoAposFaturar);
}

} // namespace
