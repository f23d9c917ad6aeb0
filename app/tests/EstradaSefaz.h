#pragma once
// What the program's NF-e road tests against the loopback server share: the program's NF-e ports over a
// database (the real builder, the signing with the test PKCS#12, the branch's addresses pointed at the
// server, its CA, the DANFE port recorded); and the fixture sale invoice over them with its COMPLNFE,
// Base being the test's own kind (a plain or a parameterised test).

#include "nfe/comum/SenhaCertificado.h"
#include "nfe/envio/AdaptadoresNFe.h"
#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/tests/NotaVendaTeste.h"
#include "nfe/envio/ui/DanfeEnvio.h"
#include "nfe/envio/ui/tests/support/EnvioFaturaTeste.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace teste {

inline const QString kEsquemasSefaz = QStringLiteral(NFE_ESQUEMAS_TESTE "/nfe-PL_006s");

// The program's NF-e ports over a database, pointed at the loopback server: the branch's addresses of
// its state, its certificate text, and a context as the program makes it, only the certificate's
// folder, its CA, the schemas (and a transport limit the test sets) the test's.
class SefazLocal
{
public:
    // configurado: the certificate and the addresses were given through the configuration form.
    void liga(db::Conexao &conexao, const QString &pastaTrabalho, const QString &uf, bool configurado = false)
    {
        cxSefaz = &conexao;
        if (!configurado)
            configura(conexao, uf);
        nfe::PEsqueceSenhaCertificado();
        fonte = [this, pastaTrabalho](const QString &codEmpresa) {
            nfe::ContextoNFe c = nfe::FContextoProgramaNFe(*cxSefaz, codEmpresa, pastaTrabalho);
            c.transporte.certificadoPkcs12 = servidor.certificadoCliente();
            c.transporte.caBundle = servidor.caBundle();
            if (tempoTotalMs)
                c.transporte.tempoTotalMs = *tempoTotalMs;
            c.pastaEsquemas = kEsquemasSefaz;
            c.pausaReciboMs = 0;
            return c;
        };
        adaptadores = std::make_unique<nfe::AdaptadoresPrograma>(conexao, fonte);
        adaptadores->xml = std::make_unique<nfe::MontaXmlPrograma>(
            conexao, kEsquemasSefaz + QStringLiteral("/nfe_v2.00.xsd"));
        danfe = std::make_unique<nfe::DanfePrograma>(conexao, adaptadores->pastaTrabalho);
        danfe->imprime = [this](nfe::TXMLTNFe &, const nfe::ProtocoloDanfe &p) { impressos << p.nProt; };
        danfe->enviaEmail = [](const nfe::EmailNFe &) { return false; };
        danfe->desperta = [] {};
        portas = {adaptadores->xml.get(), adaptadores->assinatura.get(), adaptadores->transmissao.get(),
                  danfe.get()};
    }
    // The branch's certificate text and its state's homologation addresses pointed at the server, by SQL.
    void configura(db::Conexao &conexao, const QString &uf)
    {
        conexao.executar(QStringLiteral("UPDATE ENDERECOSNFE SET URL = :BASE || SERVICO WHERE UF = :UF AND "
                                        "TIPOAMBIENTE = '2' AND TIPOEMISSAO IN ('1', '4')"),
                         {{QStringLiteral("BASE"), servidor.url(QString())}, {QStringLiteral("UF"), uf}});
        conexao.executar(QStringLiteral(
            "UPDATE OR INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', "
            "'nomeCertificado=cliente nomeCSP= proxyURL= proxyUsuario= proxySenha=') MATCHING (CODEMPRESA)"));
    }
    void desliga()
    {
        nfe::instalaPerguntaSenhaCertificado({});
        nfe::PEsqueceSenhaCertificado();
    }

    ServidorSoap &servidor = ServidorSoap::compartilhado();
    db::Conexao *cxSefaz = nullptr;
    std::optional<int> tempoTotalMs;
    nfe::FonteContextoNFe fonte;
    std::unique_ptr<nfe::AdaptadoresPrograma> adaptadores;
    std::unique_ptr<nfe::DanfePrograma> danfe;
    nfe::PortasEnvioNFe portas;
    QStringList impressos; // the protocols of the DANFEs printed
};

template <class Base> class EstradaSefaz : public Base, public SefazLocal
{
protected:
    void SetUp() override
    {
        aplicacao();
        cx = banco.conectar();
        notaDeVenda(*cx);
        liga(*cx, pasta.path(), QStringLiteral("SP"));
    }
    void TearDown() override { desliga(); }

    // The fixture invoice handed on by the invoicing.
    faturamento::EntradaEnvioNota entrada() const
    {
        return entradaEnvioNFe(kNumNfVendaTeste, QStringLiteral("1"), QStringLiteral("00000077"));
    }

    db::Linha complNFe() const
    {
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT * FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = :N AND SERIE = '1'"),
            {{QStringLiteral("N"), kNumNfVendaTeste}});
        EXPECT_FALSE(r.vazio());
        return r.primeira();
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
};

} // namespace teste
