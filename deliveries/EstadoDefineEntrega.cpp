#include "EstadoDefineEntrega.h"

#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Validacao.h"

#include <algorithm>

namespace entregas {

namespace {

const QString kAtencao = QStringLiteral("Atenção.!");
const QString kDataObrigatoria = QStringLiteral("Atenção! Campo \"Dt. Prevista\" é obrigatorio.");

bool semData(const QString &data)
{
    QString s = data;
    s.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return s.trimmed().isEmpty();
}

QDate dataDe(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

RecusaDefine aviso(const QString &texto, const QString &titulo = kAtencao,
                   shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    RecusaDefine r;
    static_cast<shell::Recusa &>(r) = shell::Recusa::de(texto, {}, tipo).comTitulo(titulo);
    return r;
}

} // namespace

QString EstadoDefineEntrega::statusDoTipo(const QString &tipo, const QString &atual) const
{
    static const std::pair<const char *, const char *> porTipo[] = {
        {"C", "11"}, {"E", "02"}, {"R", "01"}, {"L", "10"}};
    for (const auto &[t, s] : porTipo)
        if (tipo == QLatin1String(t))
            return descricaoStatus ? descricaoStatus(QString::fromLatin1(s)) : QString();
    return atual;
}

void EstadoDefineEntrega::PMostraGrade(const std::vector<LinhaPlano> &plano)
{
    linhas.clear();
    for (const auto &p : plano) {
        if (p.CodProd.isEmpty())
            continue;
        LinhaDefine l;
        l.CodProd = p.CodProd;
        l.Descricao = p.Descricao;
        l.Quantidade = p.Quantidade;
        l.Tipo = p.TipoEntrega.isEmpty() ? QStringLiteral("R") : p.TipoEntrega;
        l.Data = p.DataPEntrega.isValid() ? p.DataPEntrega.toString(QStringLiteral("dd/MM/yyyy"))
                                          : QStringLiteral("  /  /    ");
        l.Observacao = p.Observacao;
        l.Filial = p.FilialRetirada;
        l.TipoOrigem = l.Tipo;
        l.Status = p.Status;
        if (!p.Status.isEmpty() && descricaoStatus)
            l.DescStatus = descricaoStatus(p.Status);
        l.caminhao = caminhao(p.CodProd);
        linhas.push_back(l);
    }
}

bool EstadoDefineEntrega::FDefineTipo(int linha, const QString &tipo)
{
    auto &l = linhas.at(std::size_t(linha));
    if (l.caminhao)
        return false;
    l.Tipo = tipo;
    return true;
}

void EstadoDefineEntrega::PAplicaTipoEntrega(int linha, const std::optional<QString> &escolha)
{
    auto &l = linhas.at(std::size_t(linha));
    if (!escolha) {
        // The dialog was cancelled: the line goes back to the type it had when loaded.
        l.Tipo = l.TipoOrigem;
        l.Filial.clear();
    } else if (l.Tipo == QLatin1String("L")) {
        if (escolha->isEmpty()) {
            l.Tipo = l.TipoOrigem;
            l.Filial.clear();
        } else {
            l.Filial = *escolha;
        }
    } else if (l.Tipo == QLatin1String("C") || l.Tipo == QLatin1String("E") || l.Tipo == QLatin1String("R")) {
        l.Filial.clear();
    }
    l.DescStatus = statusDoTipo(l.Tipo, l.DescStatus);
}

std::optional<RecusaDefine> EstadoDefineEntrega::FAlternaTipo(int linha, const QDate &hoje)
{
    auto &l = linhas.at(std::size_t(linha));
    if (l.caminhao)
        return aviso(QStringLiteral("Unidade de Saida do produto não permite Troca de Tipo de Entrega.!"));
    if (l.Tipo != QLatin1String("R")) {
        l.Tipo = QStringLiteral("R");
    } else {
        l.Tipo = QStringLiteral("E");
        l.Data = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    }
    l.DescStatus = statusDoTipo(l.Tipo, l.DescStatus);
    l.Observacao.clear();
    l.Filial.clear();
    return std::nullopt;
}

std::optional<RecusaDefine> EstadoDefineEntrega::FReagrupa(int linha)
{
    modoEdicao = QStringLiteral("I");
    const auto &atual = linhas.at(std::size_t(linha));
    if (atual.caminhao)
        return aviso(QStringLiteral("Unidade de Saida do produto não permite Reagrupar.!"));
    const QString cod = atual.CodProd;
    std::int64_t soma = 0;
    for (const auto &l : linhas)
        if (l.CodProd == cod)
            soma += FDezMilesimos(l.Quantidade);
    std::vector<LinhaDefine> novas;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i].CodProd != cod) {
            novas.push_back(linhas[i]);
        } else if (int(i) == linha) {
            LinhaDefine l = linhas[i];
            l.Quantidade = Decimal::deEscalado(soma, 4).normalizado();
            l.DescStatus = statusDoTipo(l.Tipo, l.DescStatus);
            novas.push_back(l);
        }
    }
    linhas = std::move(novas);
    return std::nullopt;
}

std::optional<RecusaDefine> EstadoDefineEntrega::FPodeRedistribuir(int linha, const QString &documento) const
{
    if (documento.trimmed().isEmpty() || linha < 0 || linha >= int(linhas.size()))
        return aviso(QStringLiteral("Nenhum produto selecionado.!"));
    const auto &l = linhas[std::size_t(linha)];
    if (l.caminhao)
        return aviso(QStringLiteral("Unidade de Saida do produto não permite Redistribuição.!"));
    if (l.Tipo == QLatin1String("L") || l.Tipo == QLatin1String("C"))
        return aviso(QStringLiteral("Tipo de entrega %1 não permite Redistribuição.!").arg(l.Tipo));
    return std::nullopt;
}

void EstadoDefineEntrega::PAplicaRedistribuicao(int linha, const std::vector<LinhaSplit> &novas)
{
    if (novas.empty())
        return;
    modoEdicao = QStringLiteral("I");
    const LinhaDefine base = linhas.at(std::size_t(linha));
    std::vector<LinhaDefine> inseridas;
    for (const auto &n : novas) {
        LinhaDefine l = base;
        l.Quantidade = n.Quantidade;
        l.Data = n.Data.toString(QStringLiteral("dd/MM/yyyy"));
        l.Observacao = n.Observacao;
        l.DescStatus = statusDoTipo(l.Tipo, l.DescStatus);
        inseridas.push_back(l);
    }
    linhas.erase(linhas.begin() + linha);
    linhas.insert(linhas.begin() + linha, inseridas.begin(), inseridas.end());
}

std::optional<RecusaDefine> EstadoDefineEntrega::FValidaDataPrevista(int linha, const QDate &hoje,
                                                                     int anoBase)
{
    auto &l = linhas.at(std::size_t(linha));
    const QString hojeTexto = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    if (semData(l.Data)) {
        l.Data = hojeTexto;
        return aviso(kDataObrigatoria, kAtencao);
    }
    QString completa;
    std::vector<shell::Aviso> avisos;
    try {
        completa = shell::FCompletaData(l.Data, hoje, anoBase, avisos);
    } catch (const std::exception &) {
        completa.clear();
    }
    const QDate d = dataDe(completa);
    if (!d.isValid()) {
        l.Data = hojeTexto;
        RecusaDefine r = aviso(shell::kMsgDataInvalida, kAtencao);
        r.avisos = std::move(avisos);
        return r;
    }
    if (d < hoje) {
        l.Data = QStringLiteral("  /  /    ");
        return aviso(QStringLiteral("Data da entrega não pode ser menor que a data atual!"),
                     QStringLiteral("Atenção"));
    }
    l.Data = completa;
    return std::nullopt;
}

std::optional<RecusaDefine> EstadoDefineEntrega::FConfereDatas(const QDate &hoje, int anoBase)
{
    for (int i = 0; i < int(linhas.size()); ++i) {
        if (semData(linhas[std::size_t(i)].Data)) {
            auto r = aviso(kDataObrigatoria);
            r.linha = i;
            r.coluna = ColData;
            return r;
        }
        if (auto r = FValidaDataPrevista(i, hoje, anoBase)) {
            r->linha = i;
            r->coluna = ColData;
            return r;
        }
    }
    PMontaLiberacoes();
    return std::nullopt;
}

void EstadoDefineEntrega::PMontaLiberacoes()
{
    const auto monta = [&](int evento, const char *tipo, const char *texto) {
        if (!eventoPedeSenha || !eventoPedeSenha(evento))
            return;
        QString lista;
        for (const auto &l : linhas)
            if (l.Tipo == QLatin1String(tipo) && l.TipoOrigem != QLatin1String(tipo))
                lista += QLatin1Char('[') + l.CodProd + QLatin1Char(']');
        liberacoes[std::size_t(evento)] = lista.isEmpty() ? QString() : QString::fromUtf8(texto) + lista;
    };
    monta(7, "L", "Libera Item(s) para retirada em outra filial ");
    monta(5, "C", "Libera Item(s) tipo compra ");
}

bool EstadoDefineEntrega::precisaLiberacao() const
{
    return std::any_of(liberacoes.begin(), liberacoes.end(), [](const QString &t) { return !t.isEmpty(); });
}

std::optional<RecusaDefine> EstadoDefineEntrega::FConfirma(const QDate &hoje, const QString &documento,
                                                           const QTime &agora, std::vector<LinhaPlano> &plano,
                                                           std::vector<LogPlano> &log)
{
    const auto recusa = [](int linha, int coluna, const char *texto) {
        RecusaDefine r = aviso(QString::fromUtf8(texto), kAtencao, shell::TipoMensagem::Erro);
        r.linha = linha;
        r.coluna = coluna;
        return r;
    };
    for (int i = 0; i < int(linhas.size()); ++i) {
        auto &l = linhas[std::size_t(i)];
        if (FDezMilesimos(l.Quantidade) == 0)
            return recusa(i, ColQtde, "Quantidade do produto não permite Nulo.!");
        if (l.Tipo.isEmpty())
            return recusa(i, ColTipo, "Tipo Entrega do produto não permite Nulo.!");
        if (l.Tipo == QLatin1String("L") && l.Filial.trimmed().isEmpty())
            return recusa(i, ColTipo, "Para Tipo Entrega do produto L deve-se informar a Filial.!");
        if (semData(l.Data))
            return recusa(i, ColData, "Data Entrega não pode ser Nula.!");
        if (dataDe(l.Data) < hoje)
            return recusa(i, ColData, "Data Entrega não pode ser menor que data do dia.!");
        if (l.Tipo == QLatin1String("R") || l.Tipo == QLatin1String("E"))
            l.Filial.clear();
    }
    // The log only after every check passed: a refused confirmation leaves nothing behind.
    const QString hora = agora.toString(QStringLiteral("HH:mm"));
    for (const auto &l : linhas) {
        if (l.Tipo == QLatin1String("L") && l.TipoOrigem != QLatin1String("L") && !liberacoes[7].isEmpty())
            log.push_back({hoje, hora, liberacoes[7], QStringLiteral("DefineEntrega"), documento, l.CodProd,
                           QStringLiteral("Liberação item para retirada em outra filial")});
        if (l.Tipo == QLatin1String("C") && l.TipoOrigem != QLatin1String("C") && !liberacoes[5].isEmpty())
            log.push_back({hoje, hora, liberacoes[5], QStringLiteral("Define Entrega"), documento, l.CodProd,
                           QStringLiteral("Liberação item tipo Compra")});
    }
    plano.clear();
    for (const auto &l : linhas)
        if (!l.Descricao.isEmpty())
            plano.push_back({l.CodProd, l.Descricao, l.Tipo, l.Quantidade, dataDe(l.Data), l.Observacao,
                             l.Filial, l.Status});
    return std::nullopt;
}

} // namespace entregas
