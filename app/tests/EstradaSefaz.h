#pragma once
// What the program's NF-e road tests against the loopback server share: the fixture sale invoice over
// the program's NF-e issuer and its own ports (the real builder, the signing with the test PKCS#12, the
// branch's addresses pointed at the server, its CA, the DANFE port recorded), and the invoice's COMPLNFE.
// Base is the test's own kind (a plain or a parameterised test).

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

template <class Base> class EstradaSefaz : public Base
{
protected:
    void SetUp() override
    {
        aplicacao();
        cx = banco.conectar();
        notaDeVenda(*cx);
        cx->executar(QStringLiteral(
                         "UPDATE ENDERECOSNFE SET URL = :BASE || SERVICO WHERE UF = 'SP' AND TIPOAMBIENTE = "
                         "'2' AND TIPOEMISSAO IN ('1', '4')"),
                     {{QStringLiteral("BASE"), servidor.url(QString())}});
        cx->executar(QStringLiteral(
            "UPDATE OR INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', "
            "'nomeCertificado=cliente nomeCSP= proxyURL= proxyUsuario= proxySenha=') MATCHING (CODEMPRESA)"));
        nfe::PEsqueceSenhaCertificado();
        // The branch's context as the program makes it; only the certificate's folder, its CA, the
        // schemas (and a transport limit the test sets) are the test's.
        fonte = [this](const QString &codEmpresa) {
            nfe::ContextoNFe c = nfe::FContextoProgramaNFe(*cx, codEmpresa, pasta.path());
            c.transporte.certificadoPkcs12 = servidor.certificadoCliente();
            c.transporte.caBundle = servidor.caBundle();
            if (tempoTotalMs)
                c.transporte.tempoTotalMs = *tempoTotalMs;
            c.pastaEsquemas = kEsquemasSefaz;
            c.pausaReciboMs = 0;
            return c;
        };
        adaptadores = std::make_unique<nfe::AdaptadoresPrograma>(*cx, fonte);
        adaptadores->xml =
            std::make_unique<nfe::MontaXmlPrograma>(*cx, kEsquemasSefaz + QStringLiteral("/nfe_v2.00.xsd"));
        danfe = std::make_unique<nfe::DanfePrograma>(*cx, adaptadores->pastaTrabalho);
        danfe->imprime = [this](nfe::TXMLTNFe &, const nfe::ProtocoloDanfe &p) { impressos << p.nProt; };
        danfe->enviaEmail = [](const nfe::EmailNFe &) { return false; };
        danfe->desperta = [] {};
        portas = {adaptadores->xml.get(), adaptadores->assinatura.get(), adaptadores->transmissao.get(),
                  danfe.get()};
    }
    void TearDown() override
    {
        nfe::instalaPerguntaSenhaCertificado({});
        nfe::PEsqueceSenhaCertificado();
    }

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

    ServidorSoap &servidor = ServidorSoap::compartilhado();
    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
    std::optional<int> tempoTotalMs;
    nfe::FonteContextoNFe fonte;
    std::unique_ptr<nfe::AdaptadoresPrograma> adaptadores;
    std::unique_ptr<nfe::DanfePrograma> danfe;
    nfe::PortasEnvioNFe portas;
    QStringList impressos;
};

} // namespace teste
