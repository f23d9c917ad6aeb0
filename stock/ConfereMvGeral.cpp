#include "stock/ConfereMvGeral.h"
#include "products/Produto.h"

#include "platform/ArquivoIni.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

namespace estoque {

namespace {

QString numero(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("#,##0.00"), v);
}

bool ehServico(db::Conexao &conexao, const QString &codProd)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codProd);
    return p && p->tipoProd == QLatin1String("S");
}

Decimal quantidadeGravada(db::Conexao &conexao, const ConferenciaMvGeral &c)
{
    QString sql = QStringLiteral("SELECT SUM(QUANTIDADE) AS QUANTIDADE FROM MVGERAL "
                                 "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOAGENTE = :PTIPOAGENTE "
                                 "AND CODIGOAGENTE = :PCODIGOAGENTE AND CODPROD = :PCODPROD "
                                 "AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO");
    if (!c.codGrade.isEmpty())
        sql += QStringLiteral(" AND CODGRADE = :PCODGRADE");
    db::Comando q = conexao.preparar(sql);
    q.bind(u"PCODEMPRESA", c.codEmpresa)
        .bind(u"PTIPOAGENTE", c.tipoAgente)
        .bind(u"PCODIGOAGENTE", c.codigoAgente)
        .bind(u"PCODPROD", c.codProd)
        .bind(u"PTIPOMOV", c.tipoMov)
        .bind(u"PDOCUMENTO", c.documento);
    if (!c.codGrade.isEmpty())
        q.bind(u"PCODGRADE", c.codGrade);
    return q.executar().primeira().decimal(u"QUANTIDADE");
}

Decimal seriesGravadas(db::Conexao &conexao, const ConferenciaMvGeral &c)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT COUNT(NUMSERIE) AS QUANTIDADE FROM CONTSER "
                                         "WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD "
                                         "AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO"),
                          {{QStringLiteral("PCODEMPRESA"), c.codEmpresa},
                           {QStringLiteral("PCODPROD"), c.codProd},
                           {QStringLiteral("PTIPOMOV"), c.tipoMov},
                           {QStringLiteral("PDOCUMENTO"), c.documento}});
    return Decimal(static_cast<long long>(r.primeira().inteiro(u"QUANTIDADE")));
}

} // namespace

void PConfereMvGeral(db::Conexao &conexao, const ConferenciaMvGeral &c)
{
    if (ehServico(conexao, c.codProd))
        return;
    const Decimal &e = c.quantidadeEsperada;
    const Decimal m = quantidadeGravada(conexao, c);
    Decimal s;
    if (c.confereSeries)
        s = seriesGravadas(conexao, c);
    if (m == e && (!c.confereSeries || s == e))
        return;

    const QString cabecalho = QStringLiteral("Erro gravando movimentação do produto ") + c.codProd +
                              QStringLiteral(" do documento ") + c.documento + QStringLiteral(" do tipo ") +
                              c.tipoMov + QStringLiteral("\r\nda filial ") + c.codEmpresa +
                              QStringLiteral(", agente ") + c.tipoAgente + QLatin1Char(' ') + c.codigoAgente +
                              QStringLiteral("\r\n");
    const QString inicio = QStringLiteral("A quantidade gravada no movimento de estoque do produto ") +
                           c.codProd + QStringLiteral("\rdo documento ") + c.documento +
                           QStringLiteral(" na filial ") + c.codEmpresa +
                           QStringLiteral(" não confere com a quantidade esperada");
    QString log;
    QString mensagem;
    if (c.confereSeries) {
        const QString valores = QStringLiteral("esperado: ") + numero(e) +
                                QStringLiteral("  mov. estoque: ") + numero(m) +
                                QStringLiteral("  séries: ") + numero(s);
        log = cabecalho + valores;
        mensagem = inicio + QStringLiteral(",\rou com os números de série gravados.\r") + valores;
    } else {
        const QString valores =
            QStringLiteral("esperado: ") + numero(e) + QStringLiteral("  encontrado: ") + numero(m);
        log = cabecalho + valores;
        mensagem = inicio + QStringLiteral(".\r") + valores;
    }
    // The user must learn of the mismatch even when the log folder is out of reach.
    const QString diretorio = FDiretorioLogErroEstoque(c.pastaPrograma);
    if (!PGravaLogErroEstoque(diretorio, log, QDateTime::currentDateTime()))
        qWarning().noquote() << "Log de erros de estoque não gravado em" << diretorio;
    throw shell::ErroNegocio(mensagem);
}

QString FDiretorioLogErroEstoque(const QString &pastaPrograma)
{
    const platform::ArquivoIni ini(QDir(pastaPrograma).filePath(QStringLiteral("Corvane.ini")));
    const QString configurado = ini.valor(QStringLiteral("Estoque"), QStringLiteral("DiretorioLogErro"));
    if (!configurado.isEmpty())
        return QFileInfo(configurado).isAbsolute() ? configurado : QDir(pastaPrograma).filePath(configurado);
    QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dados.isEmpty())
        dados = QDir::homePath() + QStringLiteral("/.local/share");
    return dados + QStringLiteral("/CorvanePosto");
}

QString FArquivoLogErroEstoque(const QString &diretorio, const QDate &dia)
{
    return QDir(diretorio).filePath(QStringLiteral("ERRO_EST_") + dia.toString(QStringLiteral("yyyy_MM_dd")) +
                                    QStringLiteral(".TXT"));
}

bool PGravaLogErroEstoque(const QString &diretorio, const QString &texto, const QDateTime &agora)
{
    if (!QDir().mkpath(diretorio))
        return false;
    QFile f(FArquivoLogErroEstoque(diretorio, agora.date()));
    const bool novo = !f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QString hora = agora.time().toString(QStringLiteral("HH:mm"));
    QString linhas;
    if (novo)
        linhas = QStringLiteral("Log iniciado às ") + hora + QStringLiteral("\r\n\r\n");
    linhas += hora + QStringLiteral("\r\n") + texto + QStringLiteral("\r\n\r\n");
    const QByteArray bytes = linhas.toUtf8();
    return f.write(bytes) == bytes.size() && f.flush();
}

} // namespace estoque
