#pragma once

#include "pdv/PortasPedido.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// Fakes of the counter order's ports: each keeps what it was asked and answers what the test
// set beforehand.
namespace teste {

// The user's answers, "Sim" or "Não", in the order the questions come; a question with no
// answer left fails the test's expectation by throwing. Installs itself while it lives.
class RespostasEmFila : public shell::Mensageiro
{
public:
    RespostasEmFila(std::initializer_list<bool> respostas = {}) : m_respostas(respostas)
    {
        m_anterior = shell::defineMensageiro(this);
    }
    ~RespostasEmFila() override { shell::defineMensageiro(m_anterior); }

    void responde(bool sim) { m_respostas.push_back(sim); }
    void mostrar(shell::TipoMensagem, const QString &, const QString &texto) override
    {
        mostradas.push_back(texto);
    }
    bool confirmar(const QString &, const QString &texto) override
    {
        perguntas.push_back(texto);
        if (m_respostas.empty())
            throw std::logic_error("pergunta sem resposta: " + texto.toStdString());
        const bool sim = m_respostas.front();
        m_respostas.pop_front();
        return sim;
    }
    bool semRespostas() const { return m_respostas.empty(); }

    QStringList mostradas, perguntas;

private:
    std::deque<bool> m_respostas;
    shell::Mensageiro *m_anterior = nullptr;
};

class EncerramentoFalso : public pdv::IDialogoEncerramento
{
public:
    pdv::ResultadoEncerramento encerra(const pdv::DadosEncerramento &dados) override
    {
        recebidos.push_back(dados);
        if (aoEncerrar)
            aoEncerrar(dados);
        return resultado;
    }
    pdv::ResultadoEncerramento resultado;
    // What the form would do while it is open (look at the screen behind it).
    std::function<void(const pdv::DadosEncerramento &)> aoEncerrar;
    std::vector<pdv::DadosEncerramento> recebidos;
};

class DialogosPdvFalsos : public pdv::IDialogosPdv
{
public:
    std::optional<pdv::FiltroPedidos> filtroPesquisa() override { return filtro; }
    std::optional<QString> pedeVendedor() override { return vendedor; }
    std::optional<QString> escolheReserva() override { return reserva; }
    bool validaComponentesKit(const QString &codKit, const std::vector<pdv::ComponenteKitPedido> &,
                              const Decimal &) override
    {
        kitsValidados.push_back(codKit);
        return componentesValidos;
    }
    std::optional<pdv::DadosDescontoFrete> descontoFrete(const pdv::DadosDescontoFrete &) override
    {
        return descontoEFrete;
    }
    std::optional<pdv::EscolhaImpressao> escolheImpressao(const QDate &, const QDate &) override
    {
        return impressao;
    }

    std::optional<pdv::FiltroPedidos> filtro;
    std::optional<QString> vendedor, reserva;
    bool componentesValidos = true;
    QStringList kitsValidados;
    std::optional<pdv::DadosDescontoFrete> descontoEFrete;
    std::optional<pdv::EscolhaImpressao> impressao;
};

class ServicosEntradaFalsos : public pdv::IServicosDigitacao
{
public:
    bool alteraComponentes(pdv::KitPedido &kit, const Decimal &) override
    {
        if (!componentes)
            return false;
        kit.componentes = *componentes;
        return true;
    }
    bool informaReceituarios(std::vector<pdv::ReceituarioItem> &lista) override
    {
        if (!receituarios)
            return false;
        lista = *receituarios;
        return true;
    }
    std::optional<std::vector<pdv::ComponenteKitPedido>> componentes;
    std::optional<std::vector<pdv::ReceituarioItem>> receituarios;
};

// Runs inside the caller's transaction: it writes nothing of its own, and records whether one was
// open when it was called.
class CancelamentoFaturamentoFalso : public pdv::ICancelamentoFaturamento
{
public:
    shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &escopo, const pdv::ChavePedido &p) override
    {
        verificados.push_back(p.codPedido);
        emTransacao = escopo.conexao().emTransacao();
        return recusa;
    }
    void FCancelaFaturamento(const db::EscopoTransacao &escopo, const pdv::ChavePedido &p) override
    {
        cancelados.push_back(p.codPedido);
        emTransacao = escopo.conexao().emTransacao();
        if (!falha.isEmpty())
            throw shell::ErroNegocio(falha);
    }
    shell::Recusa recusa;
    QString falha;
    QStringList verificados, cancelados;
    bool emTransacao = false;
};

} // namespace teste
