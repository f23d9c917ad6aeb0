#pragma once

#include "billing/faturamento/EmissoresEletronicos.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>

#include <vector>

// Stand-ins for the electronic documents' areas in the invoicing's tests: each answers what it was
// set to (by default authorised, generated) and records the calls.
namespace faturamento {

class EmissorNfeFalso : public IEmissorNFe
{
public:
    QString resultado;                                             // PEnviarNFe's Resultado
    QStringList resultados;                                        // one per call, taken before `resultado`
    SituacaoAutoridade situacao = SituacaoAutoridade::NaoRecebida; // situacaoNFe's answer
    QString cadastros;                                             // PVerificaCadastrosNFe's reasons
    QString xml;     // PMontaXMLNFe writes it into the file when not empty
    QString erroXml; // PMontaXMLNFe's MsgErro, thrown when not empty
    QStringList chamadas;

    QString PVerificaCadastrosNFe(db::Conexao &, const QString &, const QString &codCliente,
                                  const QString &numNf, const QString &) override
    {
        chamadas << QStringLiteral("cadastros ") + codCliente + QLatin1Char(' ') + numNf;
        return cadastros;
    }
    QString PEnviarNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                       bool imprimeDanfe, bool incluiCobranca) override
    {
        chamadas << QStringLiteral("envia %1 %2 %3 %4 %5")
                        .arg(codEmpresa, numNf, serie,
                             imprimeDanfe ? QStringLiteral("danfe") : QStringLiteral("-"),
                             incluiCobranca ? QStringLiteral("cobranca") : QStringLiteral("-"));
        return resultados.isEmpty() ? resultado : resultados.takeFirst();
    }
    SituacaoAutoridade situacaoNFe(const QString &, const QString &numNf, const QString &) override
    {
        chamadas << QStringLiteral("situacao ") + numNf;
        return situacao;
    }
    void PMontaXMLNFe(db::Conexao &, const QString &, const QString &numNf, const QString &serie,
                      const QString &tipoEmissao, const QString &pasta, bool) override
    {
        chamadas << QStringLiteral("xml %1 %2 %3").arg(numNf, serie, tipoEmissao);
        if (!erroXml.isEmpty())
            throw shell::ErroNegocio(erroXml);
        if (xml.isEmpty())
            return;
        QFile f(QDir(pasta).filePath(QStringLiteral("XML_NFE") + numNf + QStringLiteral(".XML")));
        if (f.open(QIODevice::WriteOnly))
            f.write(xml.toUtf8());
    }
    void cancelaNFe(const QString &, const QString &numNf, const QString &, const QString &) override
    {
        chamadas << QStringLiteral("cancela ") + numNf;
    }
};

class EmissorNfseFalso : public IEmissorNFSe
{
public:
    QString erro;         // PGeraNFSe throws it when not empty
    QString lotePendente; // PGeraNFSe leaves this lot pending at the city when not empty
    QString status = QStringLiteral("4");
    bool outroMunicipio = false;
    std::vector<TObjRPS> rps; // the RPS generated
    QStringList chamadas;

    QString PGeraNFSe(db::Conexao &, const QString &, const TObjRPS &r) override
    {
        chamadas << QStringLiteral("gera ") + r.NumNF();
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
        rps.push_back(r);
        return lotePendente.isEmpty() ? QString() : FMsgLoteNFSePendente(lotePendente);
    }
    void PEnviaEmailNFSe(const QString &, const QString &lote, const QString &numeroNfse,
                         const QString &numNf, const QString &serie) override
    {
        chamadas << QStringLiteral("email [%1] %2 %3 %4").arg(lote, numeroNfse, numNf, serie);
    }
    void PImprimeNFSe(const QString &, const QString &lote, const QString &numeroNfse, const QString &numNf,
                      const QString &serie) override
    {
        chamadas << QStringLiteral("imprime [%1] %2 %3 %4").arg(lote, numeroNfse, numNf, serie);
    }
    QString statusLote(const QString &, const QString &) override { return status; }
    bool tomadorDeOutroMunicipio(const QString &, const QString &) override { return outroMunicipio; }
    void PCancelaNFSe(const QString &, const QString &n, const QString &) override
    {
        chamadas << QStringLiteral("cidade ") + n;
    }
    void PForcaCancelamento(const QString &, const QString &n, const QString &, const QString &) override
    {
        chamadas << QStringLiteral("local ") + n;
    }
};

// The undo as the invoicing calls it: records each call's arguments, answers `resultado` or throws
// `erro`.
class DesfazFaturamentoFalso : public IDesfazFaturamento
{
public:
    bool resultado = true;
    QString erro;
    std::vector<ArgumentosCancelamento> chamadas;

    bool FCancelaFaturamento(db::Conexao &, const ArgumentosCancelamento &a) override
    {
        chamadas.push_back(a);
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
        return resultado;
    }
};

} // namespace faturamento
