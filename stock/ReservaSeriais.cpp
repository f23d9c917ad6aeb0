#include "stock/ReservaSeriais.h"
#include "products/Produto.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"

#include <algorithm>

namespace estoque {

namespace {

const QString kTitulo = QStringLiteral("Reserva de Seriais");

} // namespace

void ModeloReservaSeriais::aviso(const QString &texto)
{
    mensagens.push_back({shell::TipoMensagem::Aviso, texto, kTitulo});
}

std::vector<SerialDisponivel> FSeriaisDisponiveis(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &tipoPedido, const QString &codPedido,
                                                  const QString &codProd,
                                                  const std::optional<QString> &numSerie)
{
    // TIPOMOV <= '50' is FTipoMovEntrada's rule: "50" itself is an entry.
    QString sql = QStringLiteral(
        "SELECT TRIM(NUMSERIE) AS NUMSERIE, DT_MOVIMENTO FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL "
        "AND TIPOMOV <= '50' AND MOVATUAL = 'S' AND CODEMPRESA = :E AND CODPROD = :P "
        "AND (TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = '' OR TIPODOCRESERVA = :T) "
        "AND (DOCTORESERVA IS NULL OR DOCTORESERVA = '' OR DOCTORESERVA = :D)");
    if (numSerie)
        sql += QStringLiteral(" AND NUMSERIE = :S");
    sql += QStringLiteral(" ORDER BY DT_MOVIMENTO, NUMSERIE");
    db::Comando c = conexao.preparar(sql);
    c.bind(u"E", codEmpresa).bind(u"P", codProd).bind(u"T", tipoPedido).bind(u"D", codPedido);
    if (numSerie)
        c.bind(u"S", *numSerie);
    std::vector<SerialDisponivel> r;
    for (const db::Linha &l : c.executar())
        r.push_back({l.texto(u"NUMSERIE"), l.data(u"DT_MOVIMENTO")});
    return r;
}

bool ModeloReservaSeriais::abre(const QString &codEmpresa, const QString &tipoPedido,
                                const QString &codPedido, const QString &codProd, int quantidade,
                                const QStringList &escolhidos)
{
    if (quantidade == 0) {
        aviso(QStringLiteral("Informe a quantidade de itens do produto!"));
        return false;
    }
    m_codEmpresa = codEmpresa;
    m_tipoPedido = tipoPedido;
    m_codPedido = codPedido;
    m_codProd = codProd;
    m_quantidade = quantidade;
    m_escolhidos = escolhidos;
    if (!carregaDisponiveis())
        return false;
    m_modo = Modo::Manual;
    preenche();
    return true;
}

bool ModeloReservaSeriais::carregaDisponiveis()
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_conexao, m_codProd);
    if (!p || p->controleSerie != QLatin1String("S")) {
        aviso(QStringLiteral("Esse produto não possui controle de serie!"));
        return false;
    }
    m_descricao = p->descricao;
    m_disponiveis = FSeriaisDisponiveis(m_conexao, m_codEmpresa, m_tipoPedido, m_codPedido, m_codProd);
    if (m_disponiveis.empty()) {
        aviso(QStringLiteral("Não existe nenhum serial disponível para esse produto!"));
        return false;
    }
    if (int(m_disponiveis.size()) < m_quantidade) {
        aviso(QStringLiteral("Existe(m) apenas %1 serial(is) disponível(is)!").arg(m_disponiveis.size()));
        return false;
    }
    return true;
}

void ModeloReservaSeriais::preenche()
{
    m_linhas.clear();
    for (const SerialDisponivel &s : m_disponiveis)
        m_linhas.push_back({m_escolhidos.contains(s.numSerie), s.numSerie, s.dtMovimento});
    // Never more marks than the quantity: the lower ones go.
    for (auto it = m_linhas.rbegin(); it != m_linhas.rend() && marcadas() > m_quantidade; ++it)
        it->marcada = false;
}

int ModeloReservaSeriais::marcadas() const
{
    return int(std::count_if(m_linhas.begin(), m_linhas.end(), [](const Linha &l) { return l.marcada; }));
}

void ModeloReservaSeriais::defineModo(Modo modo)
{
    m_modo = modo;
    m_linhas.clear();
    if (modo == Modo::Leitor)
        m_linhas.push_back({});
    else
        preenche();
}

void ModeloReservaSeriais::processar()
{
    desmarcar();
    for (Linha &l : m_linhas)
        if (marcadas() < m_quantidade && !l.serie.isEmpty())
            l.marcada = true;
}

void ModeloReservaSeriais::desmarcar()
{
    for (Linha &l : m_linhas)
        l.marcada = false;
}

void ModeloReservaSeriais::alterna(int linha)
{
    if (linha < 0 || linha >= int(m_linhas.size()) || m_linhas[std::size_t(linha)].serie.isEmpty())
        return;
    Linha &l = m_linhas[std::size_t(linha)];
    if (l.marcada)
        l.marcada = false;
    else if (marcadas() < m_quantidade)
        l.marcada = true;
}

ModeloReservaSeriais::Leitura ModeloReservaSeriais::leitura(int linha, const QString &texto)
{
    if (linha < 0 || linha >= int(m_linhas.size()))
        return Leitura::Vazio;
    Linha &l = m_linhas[std::size_t(linha)];
    const QString serie = texto.trimmed();
    if (serie.isEmpty()) {
        aviso(QStringLiteral("Número serial não pode ficar em branco."));
        return Leitura::Vazio;
    }
    // The situation may have changed since the dialog opened.
    if (!carregaDisponiveis())
        return Leitura::Indisponivel;
    const auto achado = std::find_if(m_disponiveis.begin(), m_disponiveis.end(),
                                     [&](const SerialDisponivel &s) { return s.numSerie == serie; });
    if (achado == m_disponiveis.end()) {
        aviso(QStringLiteral("Serial não cadastrado!"));
        l = {};
        return Leitura::NaoCadastrado;
    }
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (i != linha && m_linhas[std::size_t(i)].marcada &&
            m_linhas[std::size_t(i)].serie.trimmed() == serie) {
            aviso(QStringLiteral("Número serial %1 já foi informado!").arg(texto));
            l = {};
            return Leitura::Repetido;
        }
    l = {true, serie, achado->dtMovimento};
    if (marcadas() >= m_quantidade)
        return Leitura::Completo;
    m_linhas.push_back({});
    return Leitura::Aceito;
}

std::optional<QStringList> ModeloReservaSeriais::confirma()
{
    if (m_tipoPedido == QLatin1String("91") && marcadas() != m_quantidade) {
        mensagens.push_back(
            {shell::TipoMensagem::Informacao,
             QStringLiteral("É necessário reservar todas as seriais do produto %1.").arg(produto()),
             kTitulo});
        return std::nullopt;
    }
    QStringList r;
    for (const Linha &l : m_linhas)
        if (l.marcada)
            r << l.serie;
    return r;
}

} // namespace estoque
