#include "stock/InfSeriais.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "stock/ReservaSeriais.h"

#include <algorithm>

namespace estoque {

namespace {

const QString kTitulo = QStringLiteral("Controle de Série");
const QString kVazio = QStringLiteral("O número de Série não pode ficar vazio.");
constexpr int kTamanhoMaximo = 20;

shell::Aviso informacao(const QString &texto)
{
    return {shell::TipoMensagem::Informacao, texto, kTitulo};
}

} // namespace

ModeloInfSeries::ModeloInfSeries(db::Conexao &conexao, shell::Sessao sessao, QString codProd,
                                 QString descricao, const Decimal &quantidade, QString codPedido)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_codProd(std::move(codProd)),
      m_descricao(std::move(descricao)), m_codPedido(std::move(codPedido))
{
    // Serials are whole units: 2,5 asks for 2.
    m_quantidade = int(quantidade.parteInteira());
}

void ModeloInfSeries::inicia(const TColSerial &series)
{
    m_linhas.clear();
    for (int i = 0; i < series.FQuantidade(); ++i)
        m_linhas << series.FRetornaSerie(i)->FRetornaNumSerie();
    if (m_linhas.isEmpty())
        m_linhas << QString();
    m_cursor = int(m_linhas.size()) - 1;
}

int ModeloInfSeries::informadas() const
{
    return int(std::count_if(m_linhas.begin(), m_linhas.end(),
                             [](const QString &s) { return !s.trimmed().isEmpty(); }));
}

bool ModeloInfSeries::validaSerie(int linha)
{
    const QString serie = m_linhas[linha].trimmed();
    int iguais = 0;
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i].trimmed() != serie)
            continue;
        if (++iguais == 2) {
            mensagens.push_back(
                informacao(QStringLiteral("O Serial %1 já foi informado para o Produto.").arg(serie)));
            m_linhas[i].clear();
            m_cursor = i;
            return false;
        }
    }
    if (serie.size() > kTamanhoMaximo) {
        mensagens.push_back(informacao(
            QStringLiteral("O Serial informado é Inválido. O tamanho máximo do Serial deve ser 20.")));
        m_linhas[linha].clear();
        m_cursor = linha;
        return false;
    }
    return true;
}

bool ModeloInfSeries::disponivel(int linha)
{
    const QString serie = m_linhas[linha].trimmed();
    if (!FSeriaisDisponiveis(m_conexao, m_sessao.CodEmpresaAtual, QStringLiteral("51"), m_codPedido,
                             m_codProd, serie)
             .empty())
        return true;
    mensagens.push_back({shell::TipoMensagem::Aviso,
                         QStringLiteral("O Serial %1 não está disponível para este Produto.").arg(serie),
                         kTitulo});
    m_linhas[linha].clear();
    m_cursor = linha;
    return false;
}

void ModeloInfSeries::enter(int linha)
{
    m_cursor = linha;
    if (!m_linhas[linha].trimmed().isEmpty()) {
        if (!validaSerie(linha) || !disponivel(linha))
            return;
        if (m_linhas.size() < m_quantidade) {
            if (linha == m_linhas.size() - 1)
                m_linhas << QString();
            m_cursor = linha + 1;
        }
        return;
    }
    const int faltam = m_quantidade - informadas();
    std::optional<QStringList> reservados;
    if (m_reserva && faltam > 0)
        reservados = m_reserva(faltam);
    if (!reservados || reservados->isEmpty()) {
        mensagens.push_back(informacao(kVazio));
        return;
    }
    aceitaReservados(linha, *reservados);
}

void ModeloInfSeries::aceitaReservados(int linha, const QStringList &series)
{
    int atual = linha;
    for (const QString &s : series) {
        if (atual >= m_linhas.size())
            m_linhas << QString();
        m_linhas[atual] = s;
        if (validaSerie(atual))
            ++atual;
        else
            m_linhas[atual].clear();
    }
    while (!m_linhas.isEmpty() && m_linhas.last().trimmed().isEmpty())
        m_linhas.removeLast();
    if (informadas() < m_quantidade || m_linhas.isEmpty())
        m_linhas << QString();
    m_cursor = int(m_linhas.size()) - 1;
}

bool ModeloInfSeries::podeSair(int linha)
{
    if (!m_linhas[linha].trimmed().isEmpty())
        return true;
    mensagens.push_back(informacao(kVazio));
    m_cursor = linha;
    return false;
}

bool ModeloInfSeries::confirma()
{
    for (int i = 0; i < m_linhas.size(); ++i) {
        m_cursor = i;
        if (m_linhas[i].trimmed().isEmpty()) {
            mensagens.push_back(informacao(kVazio));
            return false;
        }
        if (!validaSerie(i))
            continue;
        if (!disponivel(i))
            return false;
    }
    if (informadas() >= m_quantidade)
        return true;
    mensagens.push_back(informacao(
        QStringLiteral("Não foram informados todos os Seriais para o Produto %1\rTotal de Seriais: %2\r"
                       "Total informado: %3")
            .arg(m_descricao.toUpper(), shell::formataMascara(QStringLiteral("###,##0"), m_quantidade))
            .arg(informadas())));
    m_cursor = int(m_linhas.size()) - 1;
    return false;
}

std::unique_ptr<TColSerial> ModeloInfSeries::resultado() const
{
    auto r = std::make_unique<TColSerial>();
    for (const QString &s : m_linhas) {
        if (s.trimmed().isEmpty())
            continue;
        auto serie = std::make_unique<TSeries>();
        serie->PAtribuiNumSerie(s.trimmed());
        r->PAdiciona(std::move(serie));
    }
    return r;
}

ModeloItensInfSeriais::ModeloItensInfSeriais(db::Conexao &conexao, TComponentesKit &componentes,
                                             QString codPedido)
    : m_conexao(conexao), m_componentes(componentes), m_codPedido(std::move(codPedido))
{
    const db::Resultado p = m_conexao.consultar(QStringLiteral("SELECT MASCQUANT FROM PARAFAT"));
    m_mascara = p.vazio() ? QString() : p.primeira().texto(u"MASCQUANT");
    for (int i = 0; i < m_componentes.quantidade(); ++i) {
        const TComponenteKit *c = m_componentes.FRetornaComponente(i);
        m_itens.push_back({c->FRetornaCodProd(),
                           shell::nomePorCodigo(m_conexao, shell::pesquisaProdutos(), c->FRetornaCodProd()),
                           c->FRetornaQuantidade()});
        m_series.emplace_back();
    }
}

QStringList ModeloItensInfSeriais::seriais(int item) const
{
    QStringList r;
    if (const TColSerial *s = m_series[std::size_t(item)].get())
        for (int i = 0; i < s->FQuantidade(); ++i)
            r << s->FRetornaSerie(i)->FRetornaNumSerie().trimmed();
    std::sort(r.begin(), r.end(),
              [](const QString &a, const QString &b) { return a.toLatin1() < b.toLatin1(); });
    return r;
}

void ModeloItensInfSeriais::anexa(int item, std::unique_ptr<TColSerial> series)
{
    if (series && series->FQuantidade() > 0)
        m_series[std::size_t(item)] = std::move(series);
}

ModeloItensInfSeriais::Conferencia ModeloItensInfSeriais::confere() const
{
    for (int i = 0; i < int(m_itens.size()); ++i) {
        const TColSerial *s = m_series[std::size_t(i)].get();
        const int informadas = s ? s->FQuantidade() : 0;
        if (Decimal(informadas) == m_itens[std::size_t(i)].quantidade)
            continue;
        const shell::Aviso a =
            informacao(QStringLiteral("Não foram informados todos os Seriais para o Produto %1.\r"
                                      "Total de Seriais solicitados: %2\rTotal de Seriais informados: %3")
                           .arg(m_itens[std::size_t(i)].codProd,
                                shell::formataMascara(m_mascara, m_itens[std::size_t(i)].quantidade),
                                shell::formataMascara(m_mascara, Decimal(informadas))));
        return {i, shell::Recusa::de(a.texto, {}, a.tipo).comTitulo(a.titulo)};
    }
    return {};
}

std::vector<std::unique_ptr<TColSerial>> ModeloItensInfSeriais::conclui(bool confirmado)
{
    std::vector<std::unique_ptr<TColSerial>> r;
    for (int i = 0; i < m_componentes.quantidade(); ++i) {
        TComponenteKit *c = m_componentes.FRetornaComponente(i);
        c->PAtribuiSeries(confirmado ? m_series[std::size_t(i)].get() : nullptr);
        if (confirmado && m_series[std::size_t(i)])
            r.push_back(std::move(m_series[std::size_t(i)]));
    }
    for (auto &s : m_series)
        s.reset();
    return r;
}

} // namespace estoque
