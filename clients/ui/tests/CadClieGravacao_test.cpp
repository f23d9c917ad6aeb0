// What the client form stores: a client altered on the form keeps what the form does not show,
// and the documents are stored as their digits.
#include "clients/ui/CadClie.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class CadClieGravacaoTest : public teste::FormTeste<TFCadClie>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().DataMovAtual = QStringLiteral("10/01/2024");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        for (const char *sql :
             {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (10, '1.1', 'CLIENTES BH')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (11, '1.2', 'CLIENTES NOVOS')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (20, '1.3', 'CLIENTES SP')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, ESTADO, CODCIDADE, CGCCPF, INSCEST, "
              "PESSOA_FJ, ATIVO, CLIBLOQUEADO, DT_CADASTRO) VALUES ('00000001', 'ABEL', 'RUA A', 'CENTRO', "
              "'MG', '00001', '11144477735', 'ISENTO', 'F', 'S', 'N', '2024-01-02')",
              "INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) VALUES ('01', '00000001', 10)",
              "INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) VALUES ('02', '00000001', 20)"})
            conexao->executarDireto(QString::fromUtf8(sql));
        abre(new TFCadClie(nullptr, conexao.get()));
    }
    QLineEdit *campo(const char *nome) { return form->edit(QLatin1String(nome)); }
    void ok() { QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("BtOk")), Qt::LeftButton); }
    QStringList linhas(const char *sql) { return teste::linhasTexto(*conexao, QString::fromUtf8(sql)); }
    void reabre()
    {
        delete form.data();
        abre(new TFCadClie(nullptr, conexao.get()));
    }
};

// An alteration on the form stores the current branch's account and leaves the other branches'.
TEST_F(CadClieGravacaoTest, AlteracaoGuardaAsContasDasOutrasFiliais)
{
    const struct
    {
        const char *conta, *gravadas;
    } casos[] = {{"10", "01|10;02|20"}, {"11", "01|11;02|20"}, {"", "02|20"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conta);
        tecla(Qt::Key_F3);
        chave("1");
        ASSERT_EQ(campo("Nome")->text(), S("ABEL")) << mensagens.textos().join(u'|').toStdString();
        campo("CtCtBred")->setText(QLatin1String(c.conta));
        ok();
        EXPECT_EQ(linhas("SELECT CODEMPRESA, CONTAREDU FROM COMPCLIENTE WHERE CODCLIENTE = '00000001' "
                         "ORDER BY CODEMPRESA")
                      .join(u';'),
                  QLatin1String(c.gravadas))
            << mensagens.textos().join(u'|').toStdString();
    }
}

// The CNPJ/CPF typed with its punctuation is stored as its digits, so the same document typed
// without it is refused as already given (BLOQUEIACPFCGC empty) and found by the document search.
TEST_F(CadClieGravacaoTest, DocumentoGravadoSoComDigitos)
{
    tecla(Qt::Key_F2);
    const auto digita = [&](const char *nome, const char *documento) {
        campo("Nome")->setText(QLatin1String(nome));
        campo("Endereco")->setText(QStringLiteral("RUA B"));
        campo("Bairro")->setText(QStringLiteral("CENTRO"));
        campo("Estado")->setText(QStringLiteral("MG"));
        campo("CodCidade")->setText(QStringLiteral("1"));
        campo("CGCCPF")->setText(QLatin1String(documento));
        campo("InscEst")->setText(QStringLiteral("ISENTO"));
    };
    digita("MARIA", "529.982.247-25");
    ok();
    EXPECT_EQ(linhas("SELECT CGCCPF FROM CLIENTE WHERE NOME = 'MARIA'"), QStringList{S("52998224725")})
        << mensagens.textos().join(u'|').toStdString();
    mensagens.limpa();
    digita("JOANA", "52998224725");
    ok();
    EXPECT_EQ(mensagens.textos().value(0), S("CPF já informado."));
    EXPECT_TRUE(linhas("SELECT CGCCPF FROM CLIENTE WHERE NOME = 'JOANA'").isEmpty());
}

// A branch of SP that sends REDF and an installation that checks e-mails: the district and the
// invoice address may not stay blank, a blank or capitalised e-mail is warned about and saved.
TEST_F(CadClieGravacaoTest, RedfEEmailPelaInstalacao)
{
    conexao->executarDireto(S("UPDATE PARANF SET UTILIZAREDF = 'S'"));
    conexao->executarDireto(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) "
                              "VALUES ('01', 'MATRIZ', 'SP') MATCHING (CODEMPRESA)"));
    shell::globais().VariantesInstalacao = QStringList{S("ConfereEmailCliente")};
    reabre();
    QStringList grupos;
    for (const QGroupBox *g : form->findChildren<QGroupBox *>())
        grupos << g->title();
    EXPECT_TRUE(grupos.contains(S("Endereço Nota Fiscal Eletrônica/REDF")))
        << grupos.join(u'|').toStdString();

    const struct
    {
        const char *bairro, *endereco, *numero, *complemento, *email;
        const char *mensagens; // in order; the save goes on only after the last check
        bool grava;
    } casos[] = {
        {"", "RUA X", "10", "CASA", "abel@x.com", "Bairro não pode ficar em branco.", false},
        {"CENTRO", "", "10", "CASA", "abel@x.com", "Endereço não pode ficar em branco.", false},
        {"CENTRO", "RUA X", "", "CASA", "abel@x.com", "Número não pode ficar em branco.", false},
        {"CENTRO", "RUA X", "10", "", "abel@x.com", "Complemento não pode ficar em branco.", false},
        {"CENTRO", "RUA X", "10", "CASA", "",
         "Campo e-mail está em branco.|O e-email informado não é válido.", true},
        {"CENTRO", "RUA X", "10", "CASA", "Abel@x.com", "O e-email informado não é válido.", true},
        {"CENTRO", "RUA X", "10", "CASA", "abel@x.com", "", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.mensagens));
        conexao->executarDireto(S("UPDATE CLIENTE SET EMAIL = 'antes' WHERE CODCLIENTE = '00000001'"));
        tecla(Qt::Key_F3);
        chave("1");
        ASSERT_EQ(campo("Nome")->text(), S("ABEL")) << mensagens.textos().join(u'|').toStdString();
        mensagens.limpa();
        campo("Bairro")->setText(QLatin1String(c.bairro));
        campo("EnderecoNfe")->setText(QLatin1String(c.endereco));
        campo("NumeroNfe")->setText(QLatin1String(c.numero));
        campo("ComplementoNfe")->setText(QLatin1String(c.complemento));
        campo("EMail")->setText(QLatin1String(c.email));
        ok();
        QStringList ditos = mensagens.textos();
        ditos.removeAll(S("Atenção: CNPJ/CPF está em branco."));
        EXPECT_EQ(ditos.join(u'|'), QString::fromUtf8(c.mensagens));
        EXPECT_EQ(linhas("SELECT EMAIL FROM CLIENTE WHERE CODCLIENTE = '00000001'").join(u'|'),
                  c.grava ? QString::fromLatin1(c.email) : S("antes"));
        if (!c.grava) {
            mensagens.resposta = true;
            tecla(Qt::Key_Escape);
        }
    }
}

} // namespace
