#include "registers/ui/Parceiros.h"
#include "registers/ui/tests/FormTeste.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "suppliers/ui/Fornecedores.h"
#include "suppliers/ui/Vendedores.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace fornecedores;
using shell::Botao;

namespace {

template <typename Form> class CadastroTest : public teste::FormTeste<Form>
{
protected:
    void SetUp() override
    {
        this->inicia(this->banco);
        for (const char *sql :
             {"INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (123, '2101', "
              "'FORN', 'A')"})
            this->conexao->executar(QLatin1String(sql));
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
    }
    QLineEdit *campo(const char *nome)
    {
        QWidget *e = this->form->editor(QLatin1String(nome));
        if (auto *l = qobject_cast<QLineEdit *>(e))
            return l;
        return e ? e->template findChild<QLineEdit *>() : nullptr;
    }
    void preenche(const char *nome, const char *texto)
    {
        QLineEdit *l = campo(nome);
        ASSERT_NE(l, nullptr) << nome;
        l->setText(QString::fromUtf8(texto));
    }
    void clica(Botao b)
    {
        QTest::mouseClick(this->form->botao(b), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString valor(const char *sql)
    {
        const db::Resultado r = this->conexao->consultar(QString::fromUtf8(sql));
        return r.vazio() ? QStringLiteral("<nada>") : r.primeira().texto(u"V").trimmed();
    }
};

using VendedorTest = CadastroTest<TFCdVende>;
using FornecedorTest = CadastroTest<TFCdForne>;

TEST_F(VendedorTest, IncluiEMostraSemASenha)
{
    abre(new TFCdVende);
    clica(Botao::Incluir);
    preenche("NOME", "joao");
    preenche("CGCCPF", "52998224725");
    preenche("ESTADO", "MG");
    preenche("HORAINI", "1230");
    preenche("SENHATRANSF", "segredo");
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT NOME AS V FROM VENDEND WHERE CODVENDEDOR = '0001'"), QStringLiteral("JOAO"));
    EXPECT_EQ(valor("SELECT SENHATRANSF AS V FROM VENDEND"), QStringLiteral("segredo"));
    EXPECT_EQ(valor("SELECT HORAINI AS V FROM VENDEND"), QStringLiteral("123000"));
    EXPECT_EQ(valor("SELECT PRECOVENDEDOR AS V FROM VENDEND"), QStringLiteral("1"));

    // Shown again the password field is empty, and a save keeps the stored one.
    clica(Botao::Cancelar);
    clica(Botao::Alterar);
    chave("1");
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("JOAO"));
    EXPECT_TRUE(campo("SENHATRANSF")->text().isEmpty());
    preenche("NOME", "JOAO ALTERADO");
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT NOME AS V FROM VENDEND"), QStringLiteral("JOAO ALTERADO"));
    EXPECT_EQ(valor("SELECT SENHATRANSF AS V FROM VENDEND"), QStringLiteral("segredo"));
}

TEST_F(VendedorTest, ExclusaoDeVendedorComDocumentoDesativa)
{
    conexao->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'A', 'S')"));
    if (!shell::FExisteTabela(*conexao, QStringLiteral("ORCCABE")))
        conexao->executarDireto(QStringLiteral("CREATE TABLE ORCCABE (CODVENDEDOR VARCHAR(4))"));
    conexao = banco.conectar();
    conexao->executar(QStringLiteral("INSERT INTO ORCCABE (CODVENDEDOR) VALUES ('0001')"));
    abre(new TFCdVende);
    clica(Botao::Excluir);
    chave("1");
    EXPECT_TRUE(mensagens.textos().contains(
        S("Processo abortado. Existe(m) orçamento para este vendedor, deseja desativa-lo? ")));
    EXPECT_EQ(valor("SELECT ATIVO AS V FROM VENDEND WHERE CODVENDEDOR = '0001'"), QStringLiteral("N"));
}

TEST_F(VendedorTest, MetasIncluidasEAlteradas)
{
    conexao->executar(QStringLiteral("INSERT INTO META (CODMETA, VALORMAX) VALUES (1, 100)"));
    TFCadMeta metas(*conexao, true);
    metas.BtIncClick();
    EXPECT_EQ(metas.CodMeta->text(), QStringLiteral("2"));
    metas.ValorMaximo->setText(QStringLiteral("100,00"));
    metas.BtOkClick(); // the value of goal 1
    EXPECT_TRUE(
        mensagens.textos().contains(S("Já existe a meta 1 cadastrada com o Valor Máximo informado.")));
    metas.ValorMaximo->setText(QStringLiteral("1.500,50"));
    metas.BtOkClick();
    EXPECT_EQ(valor("SELECT CAST(VALORMAX AS NUMERIC(18,2)) AS V FROM META WHERE CODMETA = 2"),
              QStringLiteral("1500.50"));
    metas.dbgMetas->setCurrentCell(0, 0);
    metas.BtAltClick();
    metas.ValorMaximo->setText(QStringLiteral("0"));
    metas.BtOkClick();
    EXPECT_TRUE(mensagens.textos().contains(S("Valor máximo não pode ser menor ou igual a zero.")));
    metas.ValorMaximo->setText(QStringLiteral("200"));
    metas.BtOkClick();
    EXPECT_EQ(valor("SELECT CAST(VALORMAX AS NUMERIC(18,2)) AS V FROM META WHERE CODMETA = 1"),
              QStringLiteral("200.00"));
    // Without level 2 nothing changes.
    TFCadMeta consulta(*conexao, false);
    EXPECT_FALSE(consulta.BtInc->isEnabled());
    EXPECT_FALSE(consulta.BtAlt->isEnabled());
    EXPECT_FALSE(consulta.BtExc->isEnabled());
}

TEST_F(FornecedorTest, IncluiComContaDaFilialEContatos)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preenche("NOME", "forn");
    preenche("ENDERECO", "rua a");
    preenche("NUMERO", "10");
    preenche("COMPLEMENTO", "sala 1");
    preenche("ESTADO", "MG");
    preenche("CODCIDADE", "1");
    preenche("CGCCPF", "11222333000181");
    preenche("INSCEST", "ISENTO");
    preenche("CTCTBRED", "123");
    form->GridContatos->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ana")));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT NOME AS V FROM FORNECE WHERE CODFORNEC = '000001'"), QStringLiteral("FORN"));
    EXPECT_EQ(valor("SELECT PESSOA_FJ AS V FROM FORNECE"), QStringLiteral("J")); // from the 14 digits
    EXPECT_EQ(valor("SELECT CODEMPRESA || CAST(CONTAREDU AS VARCHAR(9)) AS V FROM COMPFORNECE"),
              QStringLiteral("01123"));
    EXPECT_EQ(valor("SELECT CONTATO AS V FROM FORNECCONTATOS"), QStringLiteral("ANA"));
}

TEST_F(FornecedorTest, ConsultaPeloDocumentoOuNomeFantasia)
{
    conexao->executar(
        QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF) VALUES ('000007', "
                       "'SETE', 'LOJA SETE', '11222333000181')"));
    abre(new TFCdForne);
    clica(Botao::Consulta);
    EXPECT_TRUE(form->PLocalizaPorChave(QStringLiteral("11.222.333/0001-81")));
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("SETE"));
    clica(Botao::Cancelar);
    clica(Botao::Consulta);
    EXPECT_TRUE(form->PLocalizaPorChave(QStringLiteral("loja sete")));
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("SETE"));
    clica(Botao::Cancelar);
    clica(Botao::Consulta);
    EXPECT_FALSE(form->PLocalizaPorChave(QStringLiteral("LOJA")));
    EXPECT_TRUE(mensagens.textos().contains(S("Fornecedor não cadastrado com este nome fantasia!")));
}

TEST_F(FornecedorTest, TransportadoraAbreOCadastroDeFornecedores)
{
    instalaFormsFornecedores();
    abre(new TFCdForne); // the fixture's form, so that the carrier's button finds it open
    cadastros::TFCadTrans transportadoras;
    transportadoras.defineConexao(conexao.get());
    FCdForne = form.data();
    QTest::mouseClick(transportadoras.BtCadFornecedor, Qt::LeftButton);
    EXPECT_EQ(FCdForne.data(), form.data()); // the one instance, not a second
    FCdForne = nullptr;
    QTest::mouseClick(transportadoras.BtCadFornecedor, Qt::LeftButton);
    ASSERT_TRUE(FCdForne);
    EXPECT_TRUE(FCdForne->isVisible());
    delete FCdForne.data();
}

TEST_F(FornecedorTest, SaveFalhoGuardaODigitado)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preenche("NOME", "forn");
    preenche("ENDERECO", "rua a");
    preenche("NUMERO", "10");
    preenche("COMPLEMENTO", "sala 1");
    preenche("ESTADO", "MG");
    preenche("CODCIDADE", "1");
    preenche("CGCCPF", "11222333000181");
    preenche("INSCEST", "ISENTO");
    preenche("CTCTBRED", "123");
    form->GridContatos->setRowCount(2);
    form->GridContatos->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ANA")));
    form->GridContatos->setItem(1, 0, new QTableWidgetItem(QStringLiteral("ana")));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM FORNECE"), QStringLiteral("0"));
    bool disse = false;
    for (const QString &t : mensagens.textos())
        disse = disse || t.contains(S("Ocorreu um erro ao fazer a inclusão do fornecedor"));
    EXPECT_TRUE(disse);
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("FORN")); // what was typed stays
    EXPECT_EQ(form->Modo(), QStringLiteral("I"));
}

} // namespace
