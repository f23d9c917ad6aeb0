#include "stock/DevEntSeriais.h"
#include "products/Produto.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Validacao.h"

#include <QSet>

namespace estoque {

void ModeloDevEntSeriais::aviso(const QString &texto)
{
    mensagens.push_back({shell::TipoMensagem::Aviso, texto, titulo()});
}

bool ModeloDevEntSeriais::abre(const std::vector<SerialGarantia> &dados, const QString &codEmpresa,
                               const QString &codPedido, const QString &codProd, const QString &tipo,
                               int quantidade, const QString &codPedidoDevol)
{
    m_tipo = tipo;
    if (quantidade == 0) {
        aviso(QStringLiteral("Informe a quantidade de itens do produto !"));
        return false;
    }
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_conexao, codProd);
    if (!p || p->controleSerie != QLatin1String("S")) {
        aviso(QStringLiteral("Esse Produto não possui controle de serie!"));
        return false;
    }
    m_descricao = p->descricao;
    m_codEmpresa = codEmpresa;
    m_codPedido = codPedido;
    m_codProd = codProd;
    m_quantidade = quantidade;
    m_codPedidoDevol = codPedidoDevol;
    m_linhas = dados;
    while (int(m_linhas.size()) < std::max(1, quantidade))
        m_linhas.push_back({});
    return true;
}

QString ModeloDevEntSeriais::titulo() const
{
    return devolucao() ? QStringLiteral("Devolução de Seriais") : QStringLiteral("Entrada de Seriais");
}

bool ModeloDevEntSeriais::validaData(int linha)
{
    QString &data = m_linhas[std::size_t(linha)].garantia;
    if (data.trimmed().isEmpty() || data == shell::DataEmBranco) {
        data.clear();
        return true;
    }
    QString completa;
    try {
        completa = shell::FCompletaData(data.trimmed(), QDate::currentDate(), m_anoBase, mensagens);
    } catch (const std::exception &) {
        completa.clear();
    }
    if (!shell::FDataValida(completa)) {
        aviso(shell::kMsgDataInvalidaEspaco);
        return false;
    }
    data = completa;
    return true;
}

int ModeloDevEntSeriais::excluiLinha(int linha)
{
    if (m_linhas.size() <= 1) {
        m_linhas.assign(1, {});
        return 0;
    }
    m_linhas.erase(m_linhas.begin() + linha);
    return std::min(linha, int(m_linhas.size()) - 1);
}

std::optional<int> ModeloDevEntSeriais::confere()
{
    QSet<QString> vistos;
    m_colunaRecusada = 0;
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const QString s = m_linhas[std::size_t(i)].serial.trimmed();
        if (s.isEmpty())
            continue;
        if (vistos.contains(s)) {
            aviso(QStringLiteral("A serie %1 já foi informada!").arg(s));
            return i;
        }
        vistos.insert(s);
    }
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (!validaData(i)) {
            m_colunaRecusada = 1;
            return i;
        }
    if (!devolucao())
        return std::nullopt;
    QSet<QString> saidas;
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT TRIM(NUMSERIE) AS NUMSERIE FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL "
                            "AND TIPOMOV > '50' AND CODEMPRESA = :E AND CODPROD = :P AND DOCUMENTO = :D"),
             {{QStringLiteral("E"), m_codEmpresa},
              {QStringLiteral("P"), m_codProd},
              {QStringLiteral("D"), m_codPedidoDevol}}))
        saidas.insert(l.texto(u"NUMSERIE"));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const QString s = m_linhas[std::size_t(i)].serial.trimmed();
        if (!s.isEmpty() && !saidas.contains(s)) {
            aviso(QStringLiteral("A serie %1 não está no documento de origem da devolução!").arg(s));
            return i;
        }
    }
    return std::nullopt;
}

std::vector<SerialGarantia> ModeloDevEntSeriais::resultado() const
{
    std::vector<SerialGarantia> r;
    for (const SerialGarantia &l : m_linhas)
        if (!l.serial.isEmpty())
            r.push_back(l);
    return r;
}

} // namespace estoque
