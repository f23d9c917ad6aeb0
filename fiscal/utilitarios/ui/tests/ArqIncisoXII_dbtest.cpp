#include "fiscal/utilitarios/ui/ArqIncisoXII.h"
#include "tests/support/FormTeste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using fiscal::TFArqIncisoXII;

namespace {

#define S QStringLiteral

class ArqIncisoXIITela : public teste::FormTeste<TFArqIncisoXII>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, INSCEST, RAZAOSOCIAL) VALUES "
                 "('01', 'MATRIZ', '12.345.678/0001-90', '110.042.490', 'AUTO POSTO ESTRELA LTDA') MATCHING "
                 "(CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC) VALUES ('02', 'FILIAL', "
                 "'98.765.432/0001-10') MATCHING (CODEMPRESA)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, SUBSTRIB, ALIQICMSREG00, "
                 "BASEICMSREG00, ALIQICMSPDV, PRECO, ATIVO) VALUES ('000002', 'OLEO', 'UN', 'P', 'S', 0, 0, "
                 "18, "
                 "12.349, 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, SUBSTRIB, ALIQICMSREG00, "
                 "BASEICMSREG00, ALIQICMSPDV, PRECO, ATIVO) VALUES ('000001', 'GASOLINA', 'LT', 'P', 'N', "
                 "18, "
                 "100, 7, 0.29, NULL)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, SUBSTRIB, ALIQICMSREG00, "
                 "BASEICMSREG00, ALIQICMSPDV, PRECO, ATIVO) VALUES ('000003', 'VELHO', 'UN', 'P', 'N', 18, "
                 "100, 18, 1, 'N')",
             })
            conexao->executar(QString::fromLatin1(sql));
        abre(new TFArqIncisoXII);
        form->definePasta(pasta.path());
    }
    QString arquivo() const { return QDir(pasta.path()).filePath(S("TABELA.TXT")); }
};

TEST_F(ArqIncisoXIITela, GeraOArquivoDaFilialEscolhidaPeloTeclado)
{
    form->NomeArquivo->setFocus();
    chave("tabela");
    EXPECT_EQ(form->NomeArquivo->text(), S("TABELA"));
    EXPECT_EQ(QApplication::focusWidget(), form->InscMunicipal);
    chave("4455");
    EXPECT_EQ(QApplication::focusWidget(), form->CodEmpresa1);
    chave("1");
    EXPECT_EQ(form->CodEmpresa1->text(), S("01"));
    EXPECT_EQ(form->MostraEmpresa1->currentText(), S("MATRIZ"));
    ASSERT_TRUE(form->BtImportarClick());
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S("|")).toStdString();
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 4) << "P1, two active products in code order, the end after CR LF";
    EXPECT_TRUE(linhas[0].startsWith("P112345678000190110042490     4455"));
    EXPECT_TRUE(linhas[1].startsWith("P212345678000190000001        GASOLINA"));
    EXPECT_EQ(linhas[1].mid(86, 17), QByteArray("T0700000000000029"));
    EXPECT_EQ(linhas[2].mid(86, 17), QByteArray("N0000000000001234"));
    EXPECT_TRUE(form->NomeArquivo->text().isEmpty() && form->CodEmpresa1->text().isEmpty())
        << "cleared for the next file";
    EXPECT_TRUE(form->Situacao->text().contains(S("TABELA.TXT")));
}

TEST_F(ArqIncisoXIITela, RecusasAntesDoArquivo)
{
    struct Caso
    {
        const char *nome, *filial, *mensagem;
    } casos[] = {
        {"", "01", "Passar Nome do Arquivo Texto e Obrigatório"},
        {"../X", "01", "Nome do Arquivo inválido"},
        {"TABELA", "", "Filial não pode ficar em branco !"},
        {"TABELA", "07", "Empresa não Cadastrada !"},
    };
    for (const Caso &c : casos) {
        mensagens.limpa();
        form->NomeArquivo->setText(QString::fromUtf8(c.nome));
        form->CodEmpresa1->setText(QLatin1String(c.filial));
        EXPECT_FALSE(form->BtImportarClick()) << c.nome << c.filial;
        ASSERT_EQ(mensagens.textos().size(), 1) << c.nome << c.filial;
        EXPECT_TRUE(mensagens.textos()[0].startsWith(QString::fromUtf8(c.mensagem)))
            << mensagens.textos()[0].toStdString();
        EXPECT_TRUE(form->BtImportar->isEnabled());
    }
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_TRUE(QDir(pasta.path()).entryList({S("*.TXT")}).isEmpty());
}

TEST_F(ArqIncisoXIITela, PastaQueNaoSeGravaAvisaEDevolveOBotao)
{
    form->definePasta(pasta.filePath(S("sumiu")));
    form->NomeArquivo->setText(S("TABELA"));
    form->CodEmpresa1->setText(S("02"));
    EXPECT_FALSE(form->BtImportarClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_EQ(mensagens.textos()[0], S("Pasta não encontrada !"));
    EXPECT_TRUE(form->BtImportar->isEnabled());
    EXPECT_EQ(form->NomeArquivo->text(), S("TABELA")) << "nothing typed is lost on a refusal";
}

} // namespace
