#include "purchases/importanfe/MapeamentoItens.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The file's items: a box of 12 at 30.00 and a unit at 5.00.
class DuasCaixas : public compras::TClassNFeImportaXML
{
public:
    int FDetCount() override { return 2; }
    QString FDetVUnCom(int i) override { return i == 0 ? S("30.0000") : S("5.00"); }
    QString FDetQCom(int i) override { return i == 0 ? S("1.0000") : S("1"); }
};

// Products 000123 and 000124; the CFOPs given.
class Cadastros : public compras::ICadastrosMapeamento
{
public:
    QStringList cfops;
    bool FExisteProduto(const QString &c) override { return c == S("000123") || c == S("000124"); }
    bool FCfopCadastrado(const QString &c) override { return cfops.contains(c); }
};

} // namespace

TEST(MapeamentoItens, GradeConferidaLinhaALinha)
{
    Cadastros cadastros;
    const struct
    {
        const char *nome;
        compras::LinhaMapeamento primeira, segunda;
        const char *texto, *coluna;
        int linha;
        bool volta;
    } casos[] = {
        {"12 unidades a 2,50 pela caixa de 30,00",
         {S("123"), S("00"), S("2,50"), S("12")},
         {S("124"), S("00"), S("5,00"), S("1")},
         "",
         "",
         -1,
         false},
        {"2,49 não fecha",
         {S("123"), S("00"), S("2,49"), S("12")},
         {S("124"), S("00"), S("5,00"), S("1")},
         "Valores informados para o produto 000123 não conferem com o total do produto na NF-e!",
         "Valor Unitário",
         0,
         true},
        {"outra unidade nas duas linhas",
         {S("123"), S("00"), S("30,00"), S("1")},
         {S("124"), S("00"), S("0,50"), S("10")},
         "",
         "",
         -1,
         false},
        {"código em branco",
         {S("123"), S("00"), S("30"), S("1")},
         {S(" "), S("00"), S("5"), S("1")},
         "Código do produto não pode ficar em branco!",
         "Código",
         1,
         true},
        {"código não cadastrado",
         {S("999"), S("00"), S("30"), S("1")},
         {S("124"), S("00"), S("5"), S("1")},
         "Código do produto não cadastrado!",
         "Código",
         0,
         false},
        {"o mesmo código duas vezes",
         {S("123"), S("00"), S("30"), S("1")},
         {S("000123"), S("00"), S("5"), S("1")},
         "Produto já incluído no grid!",
         "Código",
         0,
         false},
        {"sem tipo fiscal",
         {S("123"), S(""), S("30"), S("1")},
         {S("124"), S("00"), S("5"), S("1")},
         "Tipo fiscal não foi informado!",
         "Tipo Fiscal",
         0,
         true},
        {"sem quantidade",
         {S("123"), S("00"), S("30"), S("")},
         {S("124"), S("00"), S("5"), S("1")},
         "Campos de \"Valor Unitário\" e \"Quantidade\" não podem ficar em branco!",
         "Valor Unitário",
         0,
         true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        DuasCaixas leitor;
        std::vector<compras::LinhaMapeamento> linhas{c.primeira, c.segunda};
        const compras::RecusaGrade r = compras::FValidaGrid(linhas, leitor, cadastros);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.coluna));
        EXPECT_EQ(r.linha, c.linha);
        EXPECT_EQ(r.voltaAlteracao, c.volta);
    }
}

// No items: the one empty row is refused; an accepted grid holds the codes padded.
TEST(MapeamentoItens, SemItensECodigosCompletados)
{
    Cadastros cadastros;
    compras::TClassNFeImportaXML vazio;
    std::vector<compras::LinhaMapeamento> nenhuma;
    EXPECT_EQ(compras::FValidaGrid(nenhuma, vazio, cadastros).texto,
              S("Código do produto não pode ficar em branco!"));
    DuasCaixas leitor;
    std::vector<compras::LinhaMapeamento> linhas{{S("123"), S("00"), S("30"), S("1")},
                                                 {S("124"), S("00"), S("5"), S("1")}};
    ASSERT_TRUE(compras::FValidaGrid(linhas, leitor, cadastros).aceita());
    EXPECT_EQ(linhas[0].codigo, S("000123"));
    EXPECT_EQ(linhas[1].codigo, S("000124"));
}

namespace {

class Cfops : public compras::TClassNFeImportaXML
{
public:
    explicit Cfops(QStringList c) : m_cfops(std::move(c)) {}
    int FDetCount() override { return static_cast<int>(m_cfops.size()); }
    QString FDetCFOP(int i) override { return m_cfops.at(i); }

private:
    QStringList m_cfops;
};

} // namespace

// The start-up's entry CFOPs: two per field, four at most; an unregistered one cancels the import.
TEST(MapeamentoItens, CfopsDeEntradaIniciais)
{
    Cadastros cadastros;
    cadastros.cfops = {S("1102"), S("2102"), S("1403"), S("2403"), S("1556"), S("3101")};
    const struct
    {
        QStringList itens;
        const char *ccfop, *ccfop2, *texto;
        shell::TipoMensagem tipo;
    } casos[] = {
        {{S("5102"), S("6102"), S("5102")}, "1102/2102", "    /    ", "", shell::TipoMensagem::Aviso},
        {{S("5102"), S("6102"), S("5403"), S("6403"), S("7101")},
         "1102/2102",
         "1403/2403",
         "",
         shell::TipoMensagem::Aviso},
        {{S("1102")},
         "-310/    ",
         "    /    ",
         "A natureza de operação do XML não é de saida por isso esta importação será cancelada. ",
         shell::TipoMensagem::Aviso},
        {{S("5102"), S("5949")},
         "1102/1949",
         "    /    ",
         "A natureza de operação \"1949\" não está cadastrada no sistema e por isso esta importação será "
         "cancelada. Cadastre esta natureza de operação no menu Cadastros->Produtos->CFOP antes de realizar "
         "esta "
         "importação.",
         shell::TipoMensagem::Informacao},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.itens.join(u' ').toStdString());
        Cfops leitor(c.itens);
        const compras::CfopsIniciais r = compras::FCFOPsIniciais(leitor, cadastros);
        EXPECT_EQ(r.ccfop, S(c.ccfop));
        EXPECT_EQ(r.ccfop2, S(c.ccfop2));
        EXPECT_EQ(r.texto, S(c.texto));
        if (r.recusada()) {
            EXPECT_EQ(r.tipo, c.tipo);
        }
    }
}
