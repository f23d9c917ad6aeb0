#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/CodigoNovo.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class CodigoNovoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<teste::BancoTeste>(teste::BancoTeste::Conteudo::Vazio);
        estacaoA = banco->conectar();
        estacaoB = banco->conectar();
        estacaoA->executarDireto(
            QStringLiteral("CREATE TABLE TIPOS (CODIGO VARCHAR(4) NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
        descricao.nomeForm = QStringLiteral("TCadTipos");
        descricao.tabela = QStringLiteral("TIPOS");
        descricao.chave = {QStringLiteral("CODIGO"), TipoCampo::Texto, 4};
        descricao.chaveDigitada = false;
        estacaoA->executar(QStringLiteral("INSERT INTO TIPOS (CODIGO, NOME) VALUES ('0001', 'um')"));
    }

    QStringList codigos()
    {
        QStringList l;
        for (const db::Linha &r :
             estacaoA->consultar(QStringLiteral("SELECT CODIGO, NOME FROM TIPOS ORDER BY CODIGO")))
            l << r.texto(u"CODIGO") + QLatin1Char('=') + r.texto(u"NOME");
        return l;
    }

    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> estacaoA, estacaoB;
    DescricaoCadastro descricao;
};

} // namespace

// Both workstations read the same largest code; A saves first, B's save still succeeds, with
// the code after A's.
TEST_F(CodigoNovoTest, DuasEstacoesGravandoAoMesmoTempoFicamComCodigosDiferentes)
{
    RepositorioCadastro a(*estacaoA, descricao);
    RepositorioCadastro b(*estacaoB, descricao);
    int propostas = 0;
    const auto propostaDeB = [&] {
        const QString codigo = b.proximaChave();
        if (++propostas == 1) {
            EXPECT_EQ(codigo, QStringLiteral("0002"));
            RepositorioCadastro::Registro deA{{QStringLiteral("NOME"), QStringLiteral("de A")}};
            EXPECT_EQ(a.insereComChaveNova(deA), QStringLiteral("0002"));
        }
        return codigo;
    };
    RepositorioCadastro::Registro deB{{QStringLiteral("NOME"), QStringLiteral("de B")}};
    EXPECT_EQ(b.insereComChaveNova(deB, propostaDeB), QStringLiteral("0003"));
    EXPECT_EQ(db::paraTexto(deB.at(QStringLiteral("CODIGO"))), QStringLiteral("0003"));
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("0001=um"), QStringLiteral("0002=de A"),
                                      QStringLiteral("0003=de B")}));
}

// A code the other workstation wrote but has not committed yet is not seen by the proposal: the
// retry moves past it instead of proposing it again.
TEST_F(CodigoNovoTest, CodigoAindaNaoConfirmadoPelaOutraEstacaoNaoEPropostoDeNovo)
{
    estacaoA->iniciarTransacao();
    estacaoA->executar(QStringLiteral("INSERT INTO TIPOS (CODIGO, NOME) VALUES ('0002', 'de A')"));
    int propostas = 0;
    const QString usado = insereComCodigoNovo(
        [&] {
            ++propostas;
            return QStringLiteral("0002");
        },
        [&](const QString &codigo) {
            if (codigo == QLatin1String("0002")) {
                // What the engine answers once A commits while B waits on the key.
                estacaoA->confirmarTransacao();
                throw db::ErroChaveDuplicada(QStringLiteral("violation of PRIMARY or UNIQUE KEY"));
            }
            estacaoB->executar(QStringLiteral("INSERT INTO TIPOS (CODIGO, NOME) VALUES (:C, 'de B')"),
                               {{QStringLiteral("C"), codigo}});
        });
    EXPECT_EQ(usado, QStringLiteral("0003"));
    EXPECT_EQ(propostas, 2);
}

// A key taken for another reason than a concurrent save is not retried forever.
TEST_F(CodigoNovoTest, ChaveSempreTomadaDesisteComOErro)
{
    int tentativas = 0;
    EXPECT_THROW(insereComCodigoNovo([] { return QStringLiteral("0001"); },
                                     [&](const QString &) {
                                         ++tentativas;
                                         throw db::ErroChaveDuplicada(QStringLiteral("duplicada"));
                                     }),
                 db::ErroChaveDuplicada);
    EXPECT_GT(tentativas, 1);
}
