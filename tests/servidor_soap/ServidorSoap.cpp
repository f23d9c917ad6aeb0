#include "ServidorSoap.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace teste {

ServidorSoap &ServidorSoap::compartilhado()
{
    static ServidorSoap servidor;
    return servidor;
}

ServidorSoap::ServidorSoap() : m_certificados(QStringLiteral(SERVIDOR_SOAP_CERTIFICADOS))
{
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo.start(QStringLiteral(SERVIDOR_SOAP_PYTHON),
                     {QStringLiteral(SERVIDOR_SOAP_SCRIPT), QStringLiteral("--certificados"), m_certificados,
                      QStringLiteral("--pasta"), m_pasta.path(), QStringLiteral("--esquemas"),
                      QStringLiteral(SERVIDOR_SOAP_ESQUEMAS)});
    const QDeadlineTimer prazo(60000);
    QByteArray linha;
    while (!linha.contains('\n') && !prazo.hasExpired()) {
        if (m_processo.state() == QProcess::NotRunning)
            break;
        m_processo.waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime())));
        linha += m_processo.readAll();
    }
    const QList<QByteArray> partes = linha.trimmed().split(' ');
    if (partes.size() != 3 || partes[0] != "PORTAS")
        throw std::runtime_error("o servidor SOAP de teste não iniciou: " + linha.toStdString());
    m_porta = partes[1].toInt();
    m_portaProxy = partes[2].toInt();
}

ServidorSoap::~ServidorSoap()
{
    m_processo.closeWriteChannel(); // the server ends when its input closes
    if (!m_processo.waitForFinished(5000)) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

QString ServidorSoap::url(const QString &servico) const
{
    return QStringLiteral("https://127.0.0.1:%1/ws/%2").arg(m_porta).arg(servico);
}

QString ServidorSoap::caBundle() const
{
    return m_certificados + QStringLiteral("/ca.pem");
}
QString ServidorSoap::certificadoCliente() const
{
    return m_certificados + QStringLiteral("/cliente.p12");
}
QString ServidorSoap::certificadoOutraCa() const
{
    return m_certificados + QStringLiteral("/estranho.p12");
}
QString ServidorSoap::chaveCliente() const
{
    return m_certificados + QStringLiteral("/cliente.key");
}
QString ServidorSoap::certificadoClientePem() const
{
    return m_certificados + QStringLiteral("/cliente.pem");
}
QString ServidorSoap::proxy() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_portaProxy);
}

void ServidorSoap::cenario(const QJsonObject &respostasPorServico)
{
    QJsonObject c = respostasPorServico;
    c.insert(QStringLiteral("geracao"), ++m_geracao);
    QFile(m_pasta.filePath(QStringLiteral("chamadas.jsonl"))).remove();
    // Written beside and renamed, so the server never reads half a file.
    QFile f(m_pasta.filePath(QStringLiteral("cenario.tmp")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cenário não gravado");
    f.write(QJsonDocument(c).toJson(QJsonDocument::Compact));
    f.close();
    QFile::remove(m_pasta.filePath(QStringLiteral("cenario.json")));
    f.rename(m_pasta.filePath(QStringLiteral("cenario.json")));
}

QList<QJsonObject> ServidorSoap::chamadas() const
{
    QList<QJsonObject> lista;
    QFile f(m_pasta.filePath(QStringLiteral("chamadas.jsonl")));
    if (!f.open(QIODevice::ReadOnly))
        return lista;
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (!linha.trimmed().isEmpty())
            lista.append(QJsonDocument::fromJson(linha).object());
    return lista;
}

int ServidorSoap::chamadas(const QString &servico) const
{
    int n = 0;
    for (const QJsonObject &c : chamadas())
        n += c.value(QStringLiteral("servico")).toString() == servico;
    return n;
}

} // namespace teste
