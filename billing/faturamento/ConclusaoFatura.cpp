#include "billing/faturamento/ConclusaoFatura.h"

#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace faturamento {

namespace {

bool sim(const QString &t)
{
    return t.trimmed().toUpper() == QLatin1String("S");
}

} // namespace

bool FAmbienteProducaoNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return !r.vazio() && r.primeira().texto(u"TIPOAMBIENTE").trimmed() == QLatin1String("1");
}

EscolhaImpressao FImprimeDocumento(const QString &resposta, bool imprimir, bool proposta, bool entradaNoItem)
{
    EscolhaImpressao e;
    const QString r = resposta.trimmed().toUpper();
    if (r == QLatin1String("C")) {
        e.saiDoItem = entradaNoItem;
        return e;
    }
    e.visualiza = r == QLatin1String("V");
    e.documento = !imprimir ? DocumentoImpresso::Pedido
                            : (proposta ? DocumentoImpresso::NotaComProposta : DocumentoImpresso::Nota);
    return e;
}

int FPontosBonusPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                       const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT I.QUANTIDADE, D.PONTOBONUS FROM PEDIDOI I LEFT JOIN PRODUTODETALHE D ON "
                       "D.CODPROD = I.CODPROD WHERE I.CODPEDIDO = :PCODPEDIDO AND I.TIPOPEDIDO = '51' AND "
                       "I.CODEMPRESA = :PCODEMPRESA AND I.CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODPEDIDO"), codPedido},
         {QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PCODCLIENTE"), codCliente}});
    qint64 soma = 0;
    for (const db::Linha &l : r) {
        if (l.nulo(u"PONTOBONUS"))
            continue;
        // Trunc of the quantity: a fraction of a unit earns no point.
        soma += l.decimal(u"QUANTIDADE").parteInteira() * l.decimal(u"PONTOBONUS").parteInteira();
    }
    return int(-soma);
}

bool PGravaPontosBonusDevolucao(db::Conexao &conexao, const PontosBonusDevolucao &p)
{
    if (p.pontos == 0 || !p.devVenda || p.tpOperacao.trimmed() != QLatin1String("A") ||
        p.tipoPedidoDevol.trimmed() != QLatin1String("55"))
        return false;
    pedidos::FAltera(db::EscopoTransacao(conexao, QStringLiteral("PGravaPontosBonusDevolucao")),
                     pedidos::Tabela::Complemento, {p.codEmpresa, QStringLiteral("51"), p.codPedidoDevol},
                     {{QStringLiteral("PONTOBONUS"), std::int64_t(p.pontos)}},
                     {{QStringLiteral("CODCLIENTE"), p.codCliente}});
    return true;
}

bool FGravaLogEntregaNF(bool usaConfCegaPdv, const QString &codPedidoImportado,
                        const QString &tipoPedidoImportado)
{
    return usaConfCegaPdv && !codPedidoImportado.trimmed().isEmpty() &&
           tipoPedidoImportado.trimmed() == QLatin1String("55");
}

LogEntregaNota FLogEntregaNFEmitida(const QString &codEmpresa, const QString &codPedidoImportado,
                                    const QString &codCliente, const shell::Sessao &sessao,
                                    const QDateTime &agora)
{
    LogEntregaNota l;
    l.codEmpresa = codEmpresa;
    l.codPedido = codPedidoImportado;
    l.codCliente = codCliente;
    l.quando = agora;
    l.usuario = sessao.UsuarioAtual;
    return l;
}

bool FGeraXmlTransferencia(const QString &transfEntreFiliais, bool geraRec, bool geraPagar, bool geraCtb)
{
    return transfEntreFiliais.trimmed() == QLatin1String("1") && !geraRec && !geraPagar && !geraCtb;
}

QString FArquivoXmlNota(const QString &numNf)
{
    return QStringLiteral("XML_NFE") + numNf + QStringLiteral(".XML");
}

void PGravaXmlNaoAssinado(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                          const QString &serie, const QString &xml)
{
    conexao.executar(
        QStringLiteral("UPDATE COMPLNF SET XMLNAOASSINADO = :PXML WHERE NUMNF = :PNUMNF AND SERIE = "
                       ":PSERIE AND CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PXML"), xml},
         {QStringLiteral("PNUMNF"), numNf},
         {QStringLiteral("PSERIE"), serie},
         {QStringLiteral("PCODEMPRESA"), codEmpresa}});
}

int PGravaXmlTransferencia(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                           const MontaXmlNota &monta)
{
    const db::Resultado notas = conexao.consultar(
        QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODPEDIDO = :PCODPEDIDO AND TIPOPEDIDO = '51' "
                       "AND CODEMPRESA = :PCODEMPRESA ORDER BY NUMNF"),
        {{QStringLiteral("PCODPEDIDO"), codPedido}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    int feitas = 0;
    for (const db::Linha &n : notas) {
        const QString numNf = n.texto(u"NUMNF");
        const QString serie = n.texto(u"SERIE");
        // A folder of its own for each invoice: a file another run or an earlier invoice left is never read.
        QTemporaryDir pasta;
        if (!pasta.isValid())
            throw shell::ErroNegocio(
                QStringLiteral("Não foi possível criar a pasta temporária do XML da nota ") + numNf +
                QStringLiteral("."));
        monta(numNf, serie, pasta.path());
        QFile arquivo(QDir(pasta.path()).filePath(FArquivoXmlNota(numNf)));
        if (!arquivo.exists())
            continue;
        if (!arquivo.open(QIODevice::ReadOnly))
            throw shell::ErroNegocio(QStringLiteral("Não foi possível ler o arquivo ") + arquivo.fileName() +
                                     QStringLiteral("."));
        PGravaXmlNaoAssinado(conexao, codEmpresa, numNf, serie, QString::fromUtf8(arquivo.readAll()));
        ++feitas;
    }
    return feitas;
}

bool FUsaPosto(db::Conexao &conexao)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARAMECF"), QStringLiteral("USAPOSTO")))
        return false;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT COALESCE(USAPOSTO, 'N') AS POSTO FROM PARAMECF"));
    return !r.vazio() && sim(r.primeira().texto(u"POSTO"));
}

bool FNotaTemCombustivel(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                         const QString &serie)
{
    const db::Resultado g = conexao.consultar(
        QStringLiteral("SELECT GRUPOCOMBUSTIVEL FROM PARAMECF WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    const QString grupo = g.vazio() ? QString() : g.primeira().texto(u"GRUPOCOMBUSTIVEL").trimmed();
    if (grupo.isEmpty())
        return false;
    // Invoice numbers are per branch: another branch's invoice of the same number is not this one.
    const db::Resultado itens = conexao.consultar(
        QStringLiteral("SELECT DISTINCT CODPROD FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA "
                       "AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PNUMNF"), numNf},
         {QStringLiteral("PSERIE"), serie}});
    for (const db::Linha &l : itens) {
        const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, l.texto(u"CODPROD"));
        if (p && p->codGrupo.trimmed() == grupo)
            return true;
    }
    return false;
}

FacesConclusao &facesConclusao()
{
    static FacesConclusao f;
    return f;
}

void PMarcaAbastecimentosFaturados(db::Conexao &conexao, const std::vector<AbastecimentoFaturado> &fills,
                                   const QString &numNf, const QString &serie)
{
    if (fills.empty())
        return;
    if (!facesConclusao().marcaAbastecimentos)
        throw shell::ErroNegocio(
            QStringLiteral("Erro interno: a marcação dos abastecimentos não foi instalada."));
    facesConclusao().marcaAbastecimentos(conexao, fills, numNf, serie);
}

void PGravaLogEntregaNFEmitida(db::Conexao &conexao, const LogEntregaNota &log)
{
    if (!facesConclusao().gravaLogEntrega)
        throw shell::ErroNegocio(QStringLiteral("Erro interno: o registro de entregas não foi instalado."));
    facesConclusao().gravaLogEntrega(conexao, log);
}

} // namespace faturamento
