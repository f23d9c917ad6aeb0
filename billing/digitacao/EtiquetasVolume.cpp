#include "billing/digitacao/EtiquetasVolume.h"

#include "clients/AcessoCliente.h"
#include "printing/PrintFast.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/ChecagemCliente.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace faturamento {

namespace {

using shell::TipoMensagem;

shell::Recusa aviso(const QString &texto, const char *campo)
{
    shell::Recusa r;
    r.texto = texto;
    r.tipo = TipoMensagem::Aviso;
    r.campo = QString::fromLatin1(campo);
    r.limpaCampo = true;
    return r;
}

bool emBranco(const QString &s)
{
    QString t = s;
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

// A typed date completed; empty when blank, `valida` false when it is no date.
QString completa(const QString &texto, const QDate &hoje, int anoBase, bool &valida)
{
    valida = true;
    if (emBranco(texto))
        return QString();
    QString suspeita;
    QString t;
    try {
        t = shell::FCompletaData(texto.trimmed(), hoje, anoBase, suspeita);
    } catch (const std::exception &) {
        valida = false;
        return texto;
    }
    valida = shell::FDataValida(t);
    return t;
}

QDate data(const QString &t)
{
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

DataEtiqueta checaData(const QString &propria, const QString &outra, bool inicio, const QDate &hoje,
                       int anoBase)
{
    const char *campo = inicio ? "Dataini" : "DataFim";
    bool valida = false, outraValida = false;
    DataEtiqueta d;
    d.texto = completa(propria, hoje, anoBase, valida);
    const QString o = completa(outra, hoje, anoBase, outraValida);
    if (valida && !d.texto.isEmpty() && outraValida && !o.isEmpty()) {
        if (inicio && data(d.texto) > data(o)) {
            d.recusa = aviso(kMsgEtqDataIniMaior, campo);
            d.texto.clear();
            return d;
        }
        if (!inicio && data(d.texto) < data(o)) {
            d.recusa = aviso(kMsgEtqDataFimMenor, campo);
            d.texto.clear();
            return d;
        }
    }
    if (d.texto.isEmpty() && valida) {
        d.texto = inicio ? QStringLiteral("01/01/1901") : QStringLiteral("01/01/2999");
        return d;
    }
    if (!valida) {
        d.recusa = aviso(kMsgEtqDataInvalida, campo);
        d.texto.clear();
    }
    return d;
}

} // namespace

DataEtiqueta DatainiExit2(const QString &dataIni, const QString &dataFim, const QDate &hoje, int anoBase)
{
    return checaData(dataIni, dataFim, true, hoje, anoBase);
}

DataEtiqueta DataFimExit2(const QString &dataIni, const QString &dataFim, const QDate &hoje, int anoBase)
{
    return checaData(dataFim, dataIni, false, hoje, anoBase);
}

ClienteEtiqueta CodClienteEtqExit2(db::Conexao &conexao, const QString &codigo)
{
    ClienteEtiqueta r;
    shell::CampoCodigo campo{codigo.trimmed(), true};
    const shell::ClienteValidado v = shell::FValidaCliente(conexao, campo);
    if (!v.valido || v.aviso.recusada()) {
        r.recusa = v.aviso;
        r.recusa.campo = QStringLiteral("CodClienteEtq");
        r.recusa.limpaCampo = true;
        return r;
    }
    r.codigo = campo.texto;
    r.nome = v.nome.trimmed();
    return r;
}

QString FFormataVolume(qint64 volumes)
{
    return shell::FFormataNumero(QStringLiteral("##,###,##0"), Decimal(static_cast<long long>(volumes)))
        .trimmed();
}

qint64 FVolumesDaLinha(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(u'.');
    t.remove(u',');
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? n : 0;
}

bool EtiquetasVolume::FBusca(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio,
                             const QDate &fim, const QString &codCliente, const QString &numNf)
{
    QString sql = QStringLiteral("SELECT * FROM NFSAIDC WHERE (NFSAIDC.CODEMPRESA = :PCODEMPRESA) AND "
                                 "(NFSAIDC.DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM)");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual},
                                                 {QStringLiteral("PDATAINI"), inicio},
                                                 {QStringLiteral("PDATAFIM"), fim}};
    if (!codCliente.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (NFSAIDC.CODCLIENTE = :PCODCLIENTE)");
        p.push_back({QStringLiteral("PCODCLIENTE"), codCliente.trimmed()});
    }
    if (!numNf.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (NFSAIDC.NUMNF = :PNUMNF)");
        p.push_back({QStringLiteral("PNUMNF"), shell::FZeroEsquerda(numNf.trimmed(), 8)});
    }
    linhas.clear();
    todosMarcados = false;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p)) {
        NotaEtiqueta n;
        n.numNf = l.texto(u"NUMNF").trimmed();
        n.serie = l.texto(u"SERIE").trimmed();
        n.emissao = l.data(u"DT_EMISSAO").toString(QStringLiteral("dd/MM/yyyy"));
        n.volume = FFormataVolume(l.decimal(u"QTDVOLUMES").parteInteira());
        n.codCliente = l.texto(u"CODCLIENTE").trimmed();
        linhas.push_back(std::move(n));
    }
    return !linhas.empty();
}

void EtiquetasVolume::PAlternaMarca(int linha)
{
    if (linha < 0 || linha >= int(linhas.size()))
        return;
    NotaEtiqueta &n = linhas[std::size_t(linha)];
    n.marca = n.marcada() ? QString() : QStringLiteral("*");
}

void EtiquetasVolume::PMarcaTodos()
{
    if (linhas.empty())
        return;
    todosMarcados = !todosMarcados;
    for (NotaEtiqueta &n : linhas)
        n.marca = todosMarcados ? QStringLiteral("*") : QString();
}

shell::Recusa EtiquetasVolume::FConfirmaVolume(int linha, const QString &texto)
{
    if (linha < 0 || linha >= int(linhas.size()))
        return {};
    const qint64 v = FVolumesDaLinha(texto);
    if (v <= 0) {
        shell::Recusa r = aviso(kMsgEtqVolumeZero, "GridNf");
        r.limpaCampo = false;
        return r;
    }
    linhas[std::size_t(linha)].volume = FFormataVolume(v);
    return {};
}

void EtiquetasVolume::PLimpa()
{
    linhas.clear();
    todosMarcados = false;
}

shell::Recusa EtiquetasVolume::FConfereMarcadas() const
{
    for (const NotaEtiqueta &n : linhas)
        if (n.marcada())
            return {};
    shell::Recusa r = aviso(kMsgEtqNenhumaMarcada, "GridNf");
    r.limpaCampo = false;
    return r;
}

void PEscreveEtiquetasVolume(impressao::TPrintFast &pf, db::Conexao &conexao, const shell::Sessao &sessao,
                             const std::vector<NotaEtiqueta> &linhas, bool dozePorFolha)
{
    auto branco = [&pf] { pf.PEscreve(QString(), 0, true); };
    for (const NotaEtiqueta &n : linhas) {
        if (!n.marcada())
            continue;
        const db::Resultado c = clientes::registroCliente(conexao, n.codCliente);
        QString nome, endereco, bairro, estado, cidade;
        if (!c.vazio()) {
            const db::Linha &l = c.primeira();
            nome = l.texto(u"NOME").trimmed().left(48);
            endereco = l.texto(u"ENDERECO").trimmed();
            bairro = l.texto(u"BAIRRO").trimmed();
            estado = l.texto(u"ESTADO").trimmed();
            cidade = cadastros::FNomeCidade(conexao, l.texto(u"CODCIDADE").trimmed()).trimmed();
        }
        const qint64 total = FVolumesDaLinha(n.volume);
        for (qint64 i = 1; i <= total; ++i) {
            if (!dozePorFolha) {
                branco();
                branco();
            }
            pf.PEscreve(QStringLiteral("NF: ") + n.numNf, 0, false);
            pf.PEscreve(QStringLiteral("Filial ") + sessao.CodEmpresaAtual, 12, false);
            pf.PEscreve(QString::number(i) + u'/', 23, false);
            pf.PEscreve(QString::number(total), 25, true);
            pf.PEscreve(nome, 0, true);
            pf.PEscreve(endereco, 0, true);
            pf.PEscreve(bairro, 0, true);
            if (dozePorFolha) {
                pf.PEscreve(cidade + QStringLiteral(" - ") + estado, 0, true);
            } else {
                pf.PEscreve(cidade, 0, true);
                pf.PEscreve(estado, 0, true);
            }
            branco();
            if (!dozePorFolha) {
                branco();
                branco();
                branco();
            }
        }
    }
}

} // namespace faturamento
