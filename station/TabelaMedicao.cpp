#include "TabelaMedicao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"
#include "station/ParametrosSql.h"
#include "station/RecusaPosto.h"

namespace posto {

namespace {

const QString kMascaraVolume = QStringLiteral("0.000");
const int kDecimaisVolume = 3;

ParametrosSql parametros(const DimensoesTabela &d)
{
    const DimensoesTabela n = d.normalizadas();
    return {{QStringLiteral("PCAPACIDADE"), std::int64_t(n.capacidade.escalado(0))},
            {QStringLiteral("PDIAMETRO"), n.diametro},
            {QStringLiteral("PCOMPRIMENTO"), n.comprimento}};
}

const QString kCondicao =
    QStringLiteral("CAPACIDADE = :PCAPACIDADE AND DIAMETRO = :PDIAMETRO AND COMPRIMENTO = :PCOMPRIMENTO");

QString volumeFormatado(const Decimal &v)
{
    return shell::FFormataNumero(kMascaraVolume, v).trimmed();
}

} // namespace

DimensoesTabela DimensoesTabela::normalizadas() const
{
    return {shell::FArredonda(0, capacidade), shell::FArredonda(3, diametro),
            shell::FArredonda(3, comprimento)};
}

bool DimensoesTabela::validas() const
{
    return FConfereDimensoes(*this).aceita();
}

bool DimensoesTabela::operator==(const DimensoesTabela &o) const
{
    const DimensoesTabela a = normalizadas(), b = o.normalizadas();
    return a.capacidade == b.capacidade && a.diametro == b.diametro && a.comprimento == b.comprimento;
}

shell::Recusa FConfereDimensoes(const DimensoesTabela &d)
{
    shell::Recusa r;
    if (d.capacidade <= Decimal())
        recusaInformacao(r, QStringLiteral("A capacidade do tanque tem que ser maior que 0 !"),
                         QStringLiteral("Capacidade"));
    else if (d.diametro <= Decimal())
        recusaInformacao(r, posto::kMsgDiametroTanqueZero, QStringLiteral("Diametro"));
    else if (d.comprimento <= Decimal())
        recusaInformacao(r, posto::kMsgComprimentoTanqueZero, QStringLiteral("Comprimento"));
    return r;
}

// --- The grid ---

void EditorTabelaMedicao::limpa()
{
    m_linhas.assign(1, Linha{});
}

void EditorTabelaMedicao::iniciaNova()
{
    m_linhas.assign(1, Linha{QStringLiteral("001"), QString()});
}

void EditorTabelaMedicao::carrega(const std::vector<AlturaTabela> &alturas)
{
    if (alturas.empty())
        return;
    m_linhas.clear();
    for (const AlturaTabela &a : alturas)
        m_linhas.push_back({a.altura, volumeFormatado(a.litragem)});
}

Decimal FVolumeDigitado(const QString &texto)
{
    return shell::FValorDigitado(texto, kDecimaisVolume);
}

void EditorTabelaMedicao::defineVolume(int i, const QString &texto)
{
    m_linhas.at(std::size_t(i)).volume = texto;
}

QString EditorTabelaMedicao::confereVolume(int i)
{
    Linha &l = m_linhas.at(std::size_t(i));
    const std::optional<Decimal> v = shell::FLeNumeroDigitado(l.volume, kDecimaisVolume);
    QString mensagem;
    if (!v)
        mensagem = QStringLiteral("Volume inválido inválida!");
    else if (*v <= Decimal())
        mensagem = QStringLiteral("O volume tem que ser maior que zero!");
    if (!mensagem.isEmpty()) {
        l.volume = QStringLiteral("1");
        return mensagem;
    }
    l.volume = volumeFormatado(*v);
    return {};
}

QString EditorTabelaMedicao::proximaAltura(const QString &altura)
{
    return shell::FZeroEsquerda(QString::number(altura.toInt() + 1), 3);
}

EditorTabelaMedicao::Movimento EditorTabelaMedicao::movimento(int linha, const QString &recusa)
{
    Movimento m;
    m.linha = linha;
    if (!recusa.isEmpty())
        recusaInformacao(m, recusa, QStringLiteral("GridTabela"));
    return m;
}

EditorTabelaMedicao::Movimento EditorTabelaMedicao::insere()
{
    const QString ultima = m_linhas.back().altura;
    if (ultima.isEmpty())
        return movimento(quantidade() - 1);
    if (ultima.toInt() >= AlturasMaximas)
        return movimento(quantidade() - 1,
                         QStringLiteral("A tabela de medição física não pode ter mais de %1 alturas!")
                             .arg(AlturasMaximas));
    m_linhas.push_back({proximaAltura(ultima), QString()});
    return movimento(quantidade() - 1);
}

EditorTabelaMedicao::Movimento EditorTabelaMedicao::enter(int i)
{
    const QString mensagem = confereVolume(i);
    if (!mensagem.isEmpty())
        return movimento(i, mensagem);
    return insere();
}

bool EditorTabelaMedicao::podeExcluir() const
{
    return !m_linhas.front().altura.isEmpty();
}

void EditorTabelaMedicao::exclui(int i)
{
    if (!podeExcluir() || i < 0 || i >= quantidade())
        return;
    if (quantidade() == 1) {
        m_linhas.front() = Linha{};
        return;
    }
    for (std::size_t j = std::size_t(i) + 1; j < m_linhas.size(); ++j)
        m_linhas[j].altura = shell::FZeroEsquerda(QString::number(m_linhas[j].altura.toInt() - 1), 3);
    m_linhas.erase(m_linhas.begin() + i);
}

std::vector<AlturaTabela> EditorTabelaMedicao::paraGravar(int *linhaFalha)
{
    if (linhaFalha)
        *linhaFalha = -1;
    // Enter leaves an empty line at the end, and Enter on a middle line another one.
    while (quantidade() > 1 && m_linhas.back().volume.trimmed().isEmpty())
        m_linhas.pop_back();
    // A grid without one volume would only delete the stored table.
    if (m_linhas.front().altura.isEmpty() || m_linhas.front().volume.trimmed().isEmpty()) {
        if (quantidade() == 1)
            throw shell::ErroNegocio(QStringLiteral("Nenhuma litragem foi digitada!"));
    }
    std::vector<AlturaTabela> r;
    for (int i = 0; i < quantidade(); ++i) {
        const QString mensagem = confereVolume(i);
        if (!mensagem.isEmpty()) {
            if (linhaFalha)
                *linhaFalha = i;
            throw shell::ErroNegocio(mensagem);
        }
        if (m_linhas[std::size_t(i)].altura.isEmpty())
            m_linhas[std::size_t(i)].altura =
                i == 0 ? QStringLiteral("001") : proximaAltura(m_linhas[std::size_t(i) - 1].altura);
        r.push_back({m_linhas[std::size_t(i)].altura, FVolumeDigitado(m_linhas[std::size_t(i)].volume)});
    }
    return r;
}

// --- The table on the database ---

bool FExisteTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d)
{
    return !executaSql(conexao, QStringLiteral("SELECT FIRST 1 ALTURA FROM TABELAMEDICAO WHERE ") + kCondicao,
                       parametros(d))
                .vazio();
}

std::vector<AlturaTabela> FLeTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d)
{
    std::vector<AlturaTabela> r;
    for (const db::Linha &l :
         executaSql(conexao,
                    QStringLiteral("SELECT ALTURA, LITRAGEM FROM TABELAMEDICAO WHERE ") + kCondicao +
                        QStringLiteral(" ORDER BY CAPACIDADE, DIAMETRO, COMPRIMENTO, ALTURA"),
                    parametros(d)))
        r.push_back({l.texto(u"ALTURA").trimmed(), l.decimal(u"LITRAGEM")});
    return r;
}

std::vector<DimensoesTabela> FListaTabelasMedicao(db::Conexao &conexao)
{
    std::vector<DimensoesTabela> r;
    for (const db::Linha &l : conexao.consultar(QStringLiteral(
             "SELECT CAPACIDADE, DIAMETRO, COMPRIMENTO FROM TABELAMEDICAO "
             "GROUP BY CAPACIDADE, DIAMETRO, COMPRIMENTO ORDER BY CAPACIDADE, DIAMETRO, COMPRIMENTO")))
        r.push_back({l.decimal(u"CAPACIDADE"), l.decimal(u"DIAMETRO"), l.decimal(u"COMPRIMENTO")});
    return r;
}

std::optional<Decimal> FLitragemTabela(db::Conexao &conexao, const DimensoesTabela &d, const QString &altura)
{
    ParametrosSql p = parametros(d);
    p.push_back({QStringLiteral("PALTURA"), shell::FZeroEsquerda(altura.trimmed(), 3)});
    const db::Resultado r = executaSql(conexao,
                                       QStringLiteral("SELECT LITRAGEM FROM TABELAMEDICAO WHERE ") +
                                           kCondicao + QStringLiteral(" AND ALTURA = :PALTURA"),
                                       p);
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"LITRAGEM");
}

void PGravaTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d,
                         const std::vector<AlturaTabela> &alturas)
{
    if (const shell::Recusa falha = FConfereDimensoes(d); falha.recusada())
        throw shell::ErroNegocio(falha.texto);
    if (alturas.empty())
        throw shell::ErroNegocio(QStringLiteral("Nenhuma litragem foi digitada!"));
    if (int(alturas.size()) > AlturasMaximas)
        throw shell::ErroNegocio(QStringLiteral("A tabela de medição física não pode ter mais de %1 alturas!")
                                     .arg(AlturasMaximas));
    for (std::size_t i = 0; i < alturas.size(); ++i) {
        if (alturas[i].altura != shell::FZeroEsquerda(QString::number(i + 1), 3))
            throw shell::ErroNegocio(
                QStringLiteral("As alturas da tabela têm que ser seguidas, a partir de 001!"));
        if (alturas[i].litragem <= Decimal())
            throw shell::ErroNegocio(QStringLiteral("O volume tem que ser maior que zero!"));
    }
    db::Transacao t(conexao);
    executaSql(conexao, QStringLiteral("DELETE FROM TABELAMEDICAO WHERE ") + kCondicao, parametros(d));
    db::Comando insere = conexao.preparar(
        QStringLiteral("INSERT INTO TABELAMEDICAO (CAPACIDADE, DIAMETRO, COMPRIMENTO, ALTURA, LITRAGEM) "
                       "VALUES (:PCAPACIDADE, :PDIAMETRO, :PCOMPRIMENTO, :PALTURA, :PLITRAGEM)"));
    const ParametrosSql chave = parametros(d);
    for (const AlturaTabela &a : alturas) {
        for (const auto &[nome, valor] : chave)
            insere.bind(nome, valor);
        insere.bind(u"PALTURA", a.altura);
        insere.bind(u"PLITRAGEM", shell::FArredonda(3, a.litragem));
        insere.executar();
    }
    t.confirmar();
}

void PExcluiTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d)
{
    db::Transacao t(conexao);
    executaSql(conexao, QStringLiteral("DELETE FROM TABELAMEDICAO WHERE ") + kCondicao, parametros(d));
    t.confirmar();
}

// --- The printout ---

int FLinhasPorBloco(int alturas)
{
    return alturas + 1 <= 10 ? 10 : (alturas + 1) / 4 + 1;
}

void PMontaImpressaoTabela(shell::PedidoLista &pedido, const QString &capacidade, const QString &diametro,
                           const QString &comprimento, const std::vector<AlturaTabela> &alturas)
{
    pedido.titulo1 = QStringLiteral("TABELA DE MEDICAO FISICA");
    pedido.largura = 119;
    pedido.colunas1.clear();
    pedido.colunas2.clear();
    const QString regua(118, QLatin1Char('-'));
    auto linha = [&](const QString &texto) { pedido.linhas.push_back({{{0, texto}}}); };
    linha(QStringLiteral("CAPACIDADE........: ") + capacidade);
    linha(QStringLiteral("DIAMETRO..........: ") + diametro);
    linha(QStringLiteral("COMPRIMENTO.......: ") + comprimento);
    linha(regua);
    linha(QStringLiteral(
        "ALTURA(CM)    LITRAGEM(L)  |   ALTURA(CM)    LITRAGEM(L)  |   ALTURA(CM)    LITRAGEM(L)  "
        "|   ALTURA(CM)    LITRAGEM(L)"));
    linha(QStringLiteral(
        "----------    -----------  |   ----------    -----------  |   ----------    -----------  "
        "|   ----------    -----------"));
    const int n = int(alturas.size());
    const int porBloco = FLinhasPorBloco(n);
    for (int l = 0; l < porBloco; ++l) {
        QStringList blocos;
        for (int b = 0; b < 4; ++b) {
            const int i = b * porBloco + l;
            const Decimal altura = i < n ? Decimal(alturas[std::size_t(i)].altura.toInt()) : Decimal();
            const Decimal volume = i < n ? alturas[std::size_t(i)].litragem : Decimal();
            blocos << shell::FFormataNumero(QStringLiteral("#####0.000"), altura).rightJustified(10) +
                          QStringLiteral("    ") +
                          shell::FFormataNumero(QStringLiteral("######0.000"), volume).rightJustified(11);
        }
        linha(blocos.join(QStringLiteral("  |   ")));
    }
    linha(regua);
}

} // namespace posto
