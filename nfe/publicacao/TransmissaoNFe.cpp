#include "nfe/publicacao/TransmissaoNFe.h"

#include "nfe/publicacao/ClientePublicacao.h"
#include "nfe/servicos/LogNFe.h"

#include <curl/curl.h>

#include <QCoreApplication>

namespace nfe {

namespace {

std::mutex g_criacao;
std::unique_ptr<TClassTransmissaoNFeWSKvz> *instancia()
{
    static std::unique_ptr<TClassTransmissaoNFeWSKvz> i;
    return &i;
}

const QString kClasse = QStringLiteral("TClassTransmissaoNFeWSKvz");

} // namespace

TClassTransmissaoNFeWSKvz &TClassTransmissaoNFeWSKvz::FInstancia()
{
    std::lock_guard<std::mutex> l(g_criacao);
    std::unique_ptr<TClassTransmissaoNFeWSKvz> &i = *instancia();
    if (!i) {
        // Before any thread of ours uses the transfer library.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        i.reset(new TClassTransmissaoNFeWSKvz);
    }
    return *i;
}

TClassTransmissaoNFeWSKvz::TClassTransmissaoNFeWSKvz()
    : m_arquivoConfiguracao(QCoreApplication::applicationDirPath() + QStringLiteral("/Corvane.ini")),
      m_trabalhador([this](const std::atomic<bool> &parar) { passe(parar); })
{
}

TClassTransmissaoNFeWSKvz::~TClassTransmissaoNFeWSKvz()
{
    m_trabalhador.para();
}

void TClassTransmissaoNFeWSKvz::PIniciaTransmissao(db::Conexao &conexao, const QString &codEmpresa,
                                                   const QDate &dataMovimento)
{
    PIniciaLog(QStringLiteral("NFe"), PParamLogNFe(conexao, codEmpresa));
    FRetornaLog().PInfo(kClasse, QStringLiteral("Inicia Transmissao"));
    TClassTransmissaoNFeWSKvz &t = FInstancia();
    {
        std::lock_guard<std::mutex> l(t.m_dados);
        t.m_parametros = conexao.parametros();
        t.m_codEmpresa = codEmpresa;
        t.m_data = dataMovimento;
    }
    t.m_trabalhador.acorda();
}

void TClassTransmissaoNFeWSKvz::PFinalizaTransmissao()
{
    std::unique_ptr<TClassTransmissaoNFeWSKvz> i;
    {
        std::lock_guard<std::mutex> l(g_criacao);
        i = std::move(*instancia());
    }
    // Destroyed outside the lock: the thread's pass may be starting a log line.
    i.reset();
}

void TClassTransmissaoNFeWSKvz::defineArquivoConfiguracao(const QString &arquivo)
{
    std::lock_guard<std::mutex> l(m_dados);
    m_arquivoConfiguracao = arquivo;
}

void TClassTransmissaoNFeWSKvz::registra(bool erro, const QString &texto)
{
    try {
        if (erro)
            FRetornaLog().PErro(kClasse, texto);
        else
            FRetornaLog().PInfo(kClasse, texto);
    } catch (...) {
        // No log (closed at the exit): nothing to write to.
    }
}

void TClassTransmissaoNFeWSKvz::passe(const std::atomic<bool> &parar)
{
    db::Conexao::Parametros parametros;
    QString codEmpresa, arquivo;
    {
        std::lock_guard<std::mutex> l(m_dados);
        parametros = m_parametros;
        codEmpresa = m_codEmpresa;
        arquivo = m_arquivoConfiguracao;
    }
    const ConfiguracaoPublicacao cfg = FConfiguracaoPublicacao(arquivo);
    // Off: the rows wait; said once, not at every wake-up.
    if (const QString recusa = FRecusaConfiguracaoPublicacao(cfg); !recusa.isEmpty()) {
        if (recusa != m_recusaAvisada)
            registra(false, recusa);
        m_recusaAvisada = recusa;
        return;
    }
    m_recusaAvisada.clear();
    try {
        if (!m_conexao || m_bancoConectado != parametros.banco) {
            m_conexao.reset();
            auto c = std::make_unique<db::Conexao>();
            c->conectar(parametros);
            m_conexao = std::move(c);
            m_bancoConectado = parametros.banco;
        }
        const std::vector<PendentePublicacao> pendentes = FPendentesPublicacao(*m_conexao, codEmpresa);
        if (pendentes.empty() || parar.load())
            return;
        const ClientePublicacao cliente(cfg);
        const RespostaPublicacao servico = cliente.verificaServico(parar);
        if (!servico.ok) {
            registra(true, servico.motivo);
            return;
        }
        for (const PendentePublicacao &p : pendentes) {
            if (parar.load())
                return;
            const RespostaPublicacao r = cliente.envia(p, parar);
            if (parar.load() && !r.ok)
                return; // abandoned at the exit: still pending, no error recorded
            const QString nota =
                QStringLiteral("%1 %2/%3 da empresa %4")
                    .arg(FTipoNotaTexto(p.nota.tipo), p.nota.numNF, p.nota.serie, p.nota.codEmpresa);
            db::Transacao t(*m_conexao);
            if (r.ok) {
                PMarcaPublicada(*m_conexao, p.nota);
                t.confirmar();
                registra(false, QStringLiteral("Publicada: ") + nota);
            } else {
                PMarcaErroPublicacao(*m_conexao, p.nota, r.motivo);
                t.confirmar();
                registra(true, QStringLiteral("Não publicada: ") + nota + QStringLiteral(" - ") + r.motivo);
            }
        }
    } catch (const std::exception &e) {
        // The next wake-up connects again.
        registra(true, QStringLiteral("Falha na publicação: ") + QString::fromUtf8(e.what()));
        m_conexao.reset();
    }
}

} // namespace nfe
