// The invoicing's NFS-e port over the city's generator and the batch tables.
#include "nfse/FuncoesNFSe.h"
#include "nfse/GeraXMLNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;

namespace {

// A city's generator that records what it was handed and leaves its batch pending.
struct GeradorPendente : TClassGeraXMLNFSe
{
    static inline QStringList recebidos;
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;
    void PGeraNFSe() override
    {
        for (int i = 0; i < Lotes().FQuantidadeLotes(); ++i)
            for (int j = 0; j < Lotes().FRetornaLote(i).FQuantidadeRPS(); ++j)
                recebidos << Lotes().FRetornaLote(i).FRetornaRPS(j).NumNF();
        aviso(FMsgLoteNaoProcessado(S("12")));
    }
    void PCancelaNFSe(const QString &numero, const QString &numNF, const QString &serieNF) override
    {
        recebidos << S("cancela ") + numero + u' ' + numNF + u' ' + serieNF;
    }
};

class EmissorNFSeTeste : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();

    void SetUp() override
    {
        const QString xsd = pastas.filePath(S("xsd"));
        for (const char *p : {"dados", "xsd", "programas"})
            QDir().mkpath(pastas.filePath(S(p)));
        for (const QString &f : nfe::FArquivosXsdPrefeitura(0)) {
            QFile a(xsd + u'/' + f);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        }
        definePastasNFSe({pastas.filePath(S("dados")), xsd, pastas.filePath(S("programas"))});
        registraGeradorNFSe(RegraNFSe::ABRASF, [](db::Conexao &c, const QString &e) {
            return std::make_unique<GeradorPendente>(c, e);
        });
        GeradorPendente::recebidos.clear();
        instalaDespertaPublicacaoNFSe([](db::Conexao &, const QString &) {});
        for (const char *sql :
             {"INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 0)",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00001', 'BH', '3106200')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00002', 'CONTAGEM', "
              "'3118601')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('00003', 'SEM CODIGO')", "DELETE FROM FILIAIS",
              "INSERT INTO FILIAIS (CODEMPRESA, CODCIDADE) VALUES ('01', '00001')",
              "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, "
              "SERIENF, NUMERONFSE) VALUES ('01', 3, '9', '00001', '1', '5', '00000100', 'A', '55')"})
            cx->executar(S(sql));
    }
    void TearDown() override
    {
        registraGeradorNFSe(RegraNFSe::ABRASF, {});
        instalaDespertaPublicacaoNFSe({});
        definePastasNFSe({});
    }
};

} // namespace

TEST_F(EmissorNFSeTeste, GeraPeloGeradorDaCidadeEDevolveOAviso)
{
    EmissorNFSe e(*cx);
    faturamento::TObjRPS rps;
    rps.PAtribuiNumNF(S("00000100"));
    EXPECT_EQ(e.PGeraNFSe(*cx, S("01"), rps), faturamento::FMsgLoteNFSePendente(S("12")));
    EXPECT_EQ(GeradorPendente::recebidos, QStringList{S("00000100")});
}

TEST_F(EmissorNFSeTeste, StatusTomadorECancelamentos)
{
    EmissorNFSe e(*cx);
    // Another branch's note of the same number is not this one's.
    cx->executar(
        S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF, "
          "NUMERONFSE) VALUES ('02', 4, '9', '00001', '1', '3', '00000200', 'A', '55')"));
    EXPECT_EQ(e.statusLote(S("01"), S("55")), S("5"));
    EXPECT_EQ(e.statusLote(S("02"), S("55")), S("3"));
    EXPECT_EQ(e.statusLote(S("01"), S("56")), QString());

    struct Caso
    {
        const char *cidade; // the client's; null: no client
        bool outro;
    } casos[] = {{"00001", false}, {"00002", true}, {"00003", false}, {nullptr, false}};
    for (const Caso &c : casos) {
        cx->executar(S("DELETE FROM CLIENTE"));
        if (c.cidade)
            cx->executar(
                S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('00000007', 'JOAO', :C)"),
                {{S("C"), S(c.cidade)}});
        EXPECT_EQ(e.tomadorDeOutroMunicipio(S("01"), S("00000007")), c.outro)
            << (c.cidade ? c.cidade : "sem cliente");
    }

    e.PCancelaNFSe(S("01"), S("55"), S("motivo"));
    e.PCancelaNFSe(S("02"), S("55"), S("motivo"));
    EXPECT_EQ(GeradorPendente::recebidos,
              (QStringList{S("cancela 55 00000100 A"), S("cancela 55 00000200 A")}));
    EXPECT_THROW(e.PCancelaNFSe(S("01"), S("99"), S("motivo")), shell::ErroNegocio);

    cx->iniciarTransacao();
    e.PForcaCancelamento(S("01"), S("55"), S("00000100"), S("A"));
    cx->confirmarTransacao();
    // Only this branch's note is cancelled.
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODEMPRESA, STATUS, SINCCANCELAMENTO FROM LOTENFSE ORDER BY 1")),
        (QStringList{S("01|6|1"), S("02|3|0")}));
}
